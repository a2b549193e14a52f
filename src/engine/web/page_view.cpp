/*
 * Turns addresses into a drawn page that scrolls. Load and the history moves go through Open,
 * which starts a PageLoad; OnUpdate steps it until FinishLoad takes the page over, lays it out and
 * tells the listeners. Drags, glides and fragment jumps all meet in ScrollTo, which keeps the
 * offset within the page. Local space has y up and page pixels count down, and PageOrigin and zoom
 * lead from one to the other.
 */
#include "engine/web/page_view.h"

#include "engine/core/utf8.h"
#include "engine/render/quad_batch.h"
#include "engine/ui/hit_test.h"
#include "engine/web/page_address.h"
#include "engine/web/page_load.h"

namespace hexwatch {
namespace {

// In page pixels.
constexpr float kWheelStep = 80;
constexpr float kShortestGlide = 0.1f;
// A flick goes on for this many times its last step, and a glide covers this share of what is left in each step.
constexpr float kFlickReach = 10;
constexpr float kGlideShare = 0.15f;
// In canvas units.
constexpr float kBarThickness = 8;

}  // namespace

// Both stand here because the header only declares Page and PageLoad, and the unique_ptrs need the
// whole types to destroy them.
PageView::PageView() = default;
PageView::~PageView() = default;

void PageView::Load(const std::string& address) {
  // Drops what lay ahead: at index 0 of three entries the index becomes 1, one entry stays, and
  // the new address becomes the second. The very first address leaves the index at 0.
  if (!history_.empty()) history_.resize(++history_index_);
  history_.push_back(address);
  Open(address);
}

void PageView::GoBack() {
  // The address is copied, because a listener of on_started may call Load, which can reallocate
  // the history under a reference.
  if (CanGoBack()) Open(std::string(history_[--history_index_]));
}

void PageView::GoForward() {
  if (CanGoForward()) Open(std::string(history_[++history_index_]));
}

int PageView::Progress() const {
  if (load_) return load_->Progress();
  return history_.empty() ? 0 : PageLoad::kFullProgress;
}

void PageView::Open(const std::string& address) {
  load_ = std::make_unique<PageLoad>(address, user_agent);
  on_started(address);
}

void PageView::OnUpdate() {
  if (load_ && load_->Step()) FinishLoad();
  if (page_ && IVec2(ViewSize()) != laid_out_size_) LayOut();
  if (std::abs(glide_) < kShortestGlide) return;
  // With 60 pixels to go, this step covers 9 and leaves 51. At an end of the page the rest still
  // runs down, though nothing moves.
  ScrollTo(scroll_ + glide_ * kGlideShare);
  glide_ -= glide_ * kGlideShare;
}

void PageView::FinishLoad() {
  // Taken out of load_ first, so that a listener may start another load without this one getting
  // in its way.
  const std::unique_ptr<PageLoad> load = std::move(load_);
  page_ = load->TakePage();
  drawing_ = {};
  scroll_ = glide_ = 0;
  if (!page_) return on_error(load->Error());

  LayOut();
  // The jump comes after the layout, since ScrollTo clamps to the height of the drawing.
  JumpToFragment(history_[history_index_]);
  const std::string address = page_->Address();
  if (const auto status = load->HttpErrorStatus()) on_http_error(std::to_string(*status));
  on_loaded(address);
}

void PageView::LayOut() {
  laid_out_size_ = ViewSize();
  drawing_ = page_->LayOut(laid_out_size_.x, laid_out_size_.y);
  ScrollTo(scroll_);
}

void PageView::OnClick(const PointerEvent& event) {
  const auto local = ScreenToLocal(object(), event.position);
  if (!page_ || !local) return;
  // At a zoom of 1.75, a click 35 units right of the page's corner and 70 below it gives (20,
  // -40), so the link is sought at (20, 40).
  const Vec2 on_page = (*local - PageOrigin()) / zoom;
  if (const auto link = page_->LinkAt(FloorToInt(on_page.x), FloorToInt(-on_page.y))) Follow(*link);
}

void PageView::Follow(const std::string& link) {
  if (const auto message = GameMessageOf(link)) {
    on_message(*message);
  } else if (link.starts_with('#')) {
    // Stays on this page, without a load or a history entry.
    JumpToFragment(link);
  } else if (const auto address = ResolvePageLink(page_->Address(), link)) {
    Load(*address);
  } else {
    on_hooked(link);
  }
}

void PageView::JumpToFragment(std::string_view address) {
  const std::size_t mark = address.find('#');
  if (mark == std::string_view::npos) return;
  // A name that the page lacks leads to its top.
  ScrollTo(static_cast<float>(page_->TopOfElement(std::string(address.substr(mark + 1))).value_or(0)));
}

float PageView::ScrollRange() const { return std::max(0.0f, static_cast<float>(drawing_.height) - ViewSize().y); }

void PageView::ScrollTo(float offset) { scroll_ = Clamp(offset, 0.0f, ScrollRange()); }

float PageView::PullOf(const PointerEvent& event) const {
  const auto from = ScreenToLocal(object(), event.position - event.delta);
  const auto to = ScreenToLocal(object(), event.position);
  return from && to ? (to->y - from->y) / zoom : 0;
}

void PageView::OnDrag(const PointerEvent& event) { ScrollTo(scroll_ + PullOf(event)); }
// A last step of 6 pixels leaves 60 to glide. This replaces an older glide, while turns of the
// wheel add up.
void PageView::OnEndDrag(const PointerEvent& event) { glide_ = PullOf(event) * kFlickReach; }
void PageView::OnWheel(const PointerEvent& event) { glide_ -= event.wheel.y * kWheelStep; }

Vec2 PageView::PageOrigin() const {
  const Rect view = transform().LocalRect();
  return {view.min.x, view.max.y + scroll_ * zoom};
}

std::string PageView::PlainText() const {
  std::string text;
  for (const PageMark& mark : drawing_.marks) {
    const auto* words = std::get_if<PageWords>(&mark.look);
    const std::string word(words ? Trim(EncodeUtf8(words->text.source.characters)) : "");
    if (!word.empty()) text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

std::optional<Vec2> PageView::FindWord(std::string_view word) const {
  for (const auto& [place, clip, look] : drawing_.marks) {
    const auto* words = std::get_if<PageWords>(&look);
    // The whole mark has to match, and unlike in PlainText it is not trimmed.
    if (!words || EncodeUtf8(words->text.source.characters) != word) continue;
    return PageOrigin() + Vec2(place.x + place.width / 2, -place.y - place.height / 2) * zoom;
  }
  return std::nullopt;
}

void PageView::Draw(QuadBatch& batch, Color tint) const {
  const Rect view = transform().LocalRect();
  batch.AddRect({}, view, drawing_.paper * tint);

  Mat4 page_to_local(1);
  page_to_local[0][0] = page_to_local[1][1] = zoom;
  page_to_local[3] = Vec4(PageOrigin(), 0, 1);
  batch.PushClip(view);
  batch.SetTransform(transform().WorldMatrix() * page_to_local);
  drawing_.Draw(batch, scroll_, scroll_ + ViewSize().y, tint.a);
  batch.SetTransform(transform().WorldMatrix());
  batch.PopClip();

  DrawBars(batch, tint);
}

void PageView::DrawBars(QuadBatch& batch, Color tint) const {
  const Rect view = transform().LocalRect();
  if (load_) {
    const float length = view.Width() * static_cast<float>(Progress()) / PageLoad::kFullProgress;
    batch.AddRect({}, Rect::FromSize({view.min.x, view.max.y - kBarThickness}, {length, kBarThickness}),
                  bar_color * tint);
  }
  if (ScrollRange() < 1) return;
  // In a view of 700 units that shows 400 of 1000 pixels, a pixel takes 0.7 units and the bar is
  // 280 long; at the full scroll of 600 it starts 420 down and ends at the bottom.
  const float units_per_pixel = view.Height() / static_cast<float>(drawing_.height);
  const float top = view.max.y - scroll_ * units_per_pixel;
  batch.AddRect({}, {{view.max.x - kBarThickness, top - ViewSize().y * units_per_pixel}, {view.max.x, top}},
                bar_color * tint);
}

}  // namespace hexwatch
