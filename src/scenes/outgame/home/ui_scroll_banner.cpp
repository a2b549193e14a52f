/*
 * Runs a row of banner pages that slides on by itself, wraps to the first page after the last, and
 * settles on a page after a drag. The content's x is the shared state: 0 shows the first page and
 * each further page lies one page width lower. Automatic and settling slides use the same start,
 * end and time fields, so at most one of them runs at a time, and uiUpdate moves it. The end of a
 * slide refreshes the page marks and restarts the waiting time.
 */
#include "scenes/outgame/home/ui_scroll_banner.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/util/custom_scroll_rect.h"

namespace hexwatch {
namespace {

int Truncate(float value) { return ToInt(std::trunc(value)); }

}  // namespace

int UIScrollBanner::MarkPage(float content_x, float page_width) { return Truncate((1 - content_x) / page_width); }

// With a width of 400 and 3 pages, -400 leads to -800, and -800 leads back to 0. With one page or
// none the target is 0.
float UIScrollBanner::AutoScrollTarget(float content_x, float page_width, int n) {
  const int k = Truncate(std::abs(content_x) / page_width);
  return k < n - 1 ? -static_cast<float>(k + 1) * page_width : 0;
}

std::optional<float> UIScrollBanner::EndScrollTarget(float content_x, float page_width, int n) {
  // A pull past either end goes back to that end's page.
  const float last = -static_cast<float>(std::max(n - 1, 0)) * page_width;
  if (content_x > 0) return 0.0f;
  if (content_x < last) return last;
  const float a = -page_width * static_cast<float>(Truncate(std::abs(content_x) / page_width));
  // The sign of d tells which half of the page was passed. With a width of 400, -150 gives -50 and
  // returns to 0, while -250 gives 50 and goes on to -400; exactly -200 gives no target.
  const float d = a - (content_x + page_width / 2);
  if (d == 0) return std::nullopt;
  return std::max(d > 0 ? a - page_width : a, last);
}

void UIScrollBanner::uiAwake() {
  template_banner_object->SetActive(false);
  template_page_mark_object->SetActive(false);
  scroll_view->SetBeginDragListener({this, &UIScrollBanner::OnBeginDrag});
  scroll_view->SetEndDragListener({this, &UIScrollBanner::OnEndDrag});
  Hide();
}

bool UIScrollBanner::uiReady() {
  auto_scroll_check_time = Time::UnscaledNow();
  startAutoScroll();
  return true;
}

float UIScrollBanner::ContentX() const { return scroll_view->content->transform().AnchoredPosition().x; }

void UIScrollBanner::SetContentX(float x) {
  Transform& content = scroll_view->content->transform();
  content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

void UIScrollBanner::AddBanner(int banner_id, std::shared_ptr<Sprite> image) {
  GameObject& page = template_banner_object->Clone(scroll_view->content);
  page.SetName("Banner");
  page.SetActive(true);
  Banner& banner = banner_list.emplace_back(Banner{banner_id, &page, page.GetComponentInChildren<Image>()});
  if (banner.image) banner.image->SetSprite(std::move(image));
  if (auto* button = page.GetComponent<Button>()) {
    // The id is captured by value because the click comes long after this call has returned.
    button->on_click.Add({this, [this, banner_id] { OnBannerClick(banner_id); }});
  }

  const float w = banner_size.x;
  const auto n = static_cast<float>(banner_list.size());
  Transform& content = scroll_view->content->transform();
  content.SetSize({w * n, content.Size().y});
  // Every page is placed again, since each addition shifts the middle of the row. Three pages of
  // 400 stand at -400, 0 and 400.
  for (std::size_t i = 0; i < banner_list.size(); ++i) {
    banner_list[i].object->transform().SetAnchoredPosition({w * static_cast<float>(i) + (w / 2 - w * n / 2), 0});
  }

  GameObject& mark = template_page_mark_object->Clone(page_mark_parent);
  mark.SetName("PageMark");
  mark.SetActive(true);
  GameObject* active = mark.children().empty() ? nullptr : mark.children().front().get();
  page_mark_list.push_back({&mark, active});
  const float mw = page_mark_size.x;
  const float g = page_mark_distance_width;
  const auto m = static_cast<float>(page_mark_list.size());
  for (std::size_t i = 0; i < page_mark_list.size(); ++i) {
    // Centres the marks with gaps only between them: three marks of 20 with gaps of 10 take 80 and
    // stand at -30, 0 and 30.
    const float x = mw / 2 + ((mw + g) * static_cast<float>(i) - (mw * m + g * (m - 1)) / 2);
    page_mark_list[i].object->transform().SetAnchoredPosition({x, page_mark_y});
  }
  updatePageMarkActive();
}

// Removes the pages only. The marks have their own list, so AllPageMarkClear is needed too before
// refilling, or new marks join the old ones.
void UIScrollBanner::AllClearBanner() {
  for (Banner& banner : banner_list) {
    if (banner.object) banner.object->Destroy();
  }
  banner_list.clear();
}

void UIScrollBanner::AllPageMarkClear() {
  for (PageMark& mark : page_mark_list) {
    if (mark.object) mark.object->Destroy();
  }
  page_mark_list.clear();
}

void UIScrollBanner::OnBannerClick(int banner_id) { CallAction(Action::Banner, {{"BannerID", banner_id}}); }

void UIScrollBanner::updatePageMarkActive() {
  const int k = MarkPage(ContentX(), banner_size.x);
  for (int i = 0; i < std::ssize(page_mark_list); ++i) {
    if (page_mark_list[i].active_mark_image) page_mark_list[i].active_mark_image->SetActive(i == k);
  }
}

void UIScrollBanner::uiUpdate() {
  // The wait may run out during a drag, so dragging is checked as well; otherwise a slide would
  // start under the finger.
  if (!is_auto_scroll && !is_end_scroll && Time::UnscaledNow() - auto_scroll_check_time >= AUTO_INTERVAL_SCROLL_TIME &&
      !scroll_view->IsDragging()) {
    startAutoScroll();
  }
  updateAutoScroll();
}

void UIScrollBanner::StartSlide(float target, double duration) {
  auto_scroll_start_x = ContentX();
  auto_scroll_end_x = target;
  auto_scroll_dist_width = target - auto_scroll_start_x;
  auto_scroll_start_time = Time::UnscaledNow();
  auto_scroll_end_time = duration;
}

void UIScrollBanner::startAutoScroll() {
  if (is_auto_scroll) return;
  auto_scroll_check_time = Time::UnscaledNow();
  StartSlide(AutoScrollTarget(ContentX(), banner_size.x, PageCount()), AUTO_SCROLL_TIME);
  is_auto_scroll = true;
}

void UIScrollBanner::startEndScroll() {
  if (is_end_scroll) return;
  const std::optional<float> target = EndScrollTarget(ContentX(), banner_size.x, PageCount());
  if (!target) {
    // With no slide to finish, the marks and the waiting time have to be brought up to date here.
    updatePageMarkActive();
    auto_scroll_check_time = Time::UnscaledNow();
    return;
  }
  StartSlide(*target, END_SCROLL_TIME);
  is_end_scroll = true;
}

void UIScrollBanner::updateAutoScroll() {
  if (!is_auto_scroll && !is_end_scroll) return;
  const double t = Time::UnscaledNow() - auto_scroll_start_time;
  float x = auto_scroll_start_x +
            auto_scroll_dist_width * static_cast<float>(std::sin(std::numbers::pi / 2 * t / auto_scroll_end_time));
  if (t >= auto_scroll_end_time - 0.01) {
    // Lands on the exact target, because the page number is found by truncation: a stop just short
    // of -800 would count as page 1 and the next slide would go to -800 again.
    x = auto_scroll_end_x;
    is_auto_scroll = is_end_scroll = false;
    SetContentX(x);
    updatePageMarkActive();
    auto_scroll_check_time = Time::UnscaledNow();
    return;
  }
  SetContentX(x);
}

// Dropping both flags stops updateAutoScroll from writing the position against the drag.
void UIScrollBanner::OnBeginDrag(const PointerEvent&) { is_auto_scroll = is_end_scroll = false; }

void UIScrollBanner::OnEndDrag(const PointerEvent&) {
  // The view's own movement is stopped first, so that it does not shift the content while the
  // settling slide sets its position.
  scroll_view->StopMovement();
  startEndScroll();
}

}  // namespace hexwatch
