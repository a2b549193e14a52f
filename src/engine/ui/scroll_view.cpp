/*
 * Moves the content by its anchored position, which is read afresh wherever it is needed. The drag
 * and wheel handlers leave a grip, a speed or a glide behind, and Settle uses these once a step:
 * it measures the speed during a drag and otherwise lets Coast spend speed and glide. Each move
 * made here goes through MoveTo, which notes the place so that Settle can tell a move made by
 * others. Settle also has the ScrollBar place its thumb, and the bar answers a press or drag
 * through SetNormalizedPosition.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/roster.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout_group.h"

namespace hexwatch {
namespace {

// Shares for one step.
constexpr float kSpeedKept = 0.955f;
// A speed of 100 falls to 55 in one step past the end, against 95.5 inside the limits.
constexpr float kSpeedKeptPastEnd = 0.55f;
constexpr float kReboundShare = 0.2f;
constexpr float kGlideShare = 0.3f;
constexpr float kNewSpeedShare = 0.35f;

// The pull shown nears this length but does not reach it: 320 past the end shows as 320 * 160 /
// (320 + 320) = 80.
constexpr float kLongestPull = 160;
constexpr float kRestDistance = 0.25f;

// The further the content is pulled past its end, the less it follows.
Vec2 Resisted(Vec2 pull) { return pull * kLongestPull / (glm::abs(pull) + 2 * kLongestPull); }

}  // namespace

ScrollView::ScrollView() { Roster<ScrollView>::Join(this); }

Vec2 ScrollView::ContentSize() const { return content->transform().Size() * Vec2(content->transform().Scale()); }

// The lower bound of 1 prevents a division by zero for an empty view. A view of 300 over content
// of 1200 gives 0.25, and content that fits gives 1.
Vec2 ScrollView::VisibleShare() const {
  const Vec2 view = Viewport().transform().Size();
  return glm::max(view, Vec2(1)) / glm::max(glm::max(view, ContentSize()), Vec2(1));
}

Rect ScrollView::Limits() const {
  const Transform& transform = content->transform();
  const Rect view = Viewport().transform().LocalRect();
  // Content that is smaller than the view counts as filling it, around its pivot.
  const Vec2 size = glm::max(ContentSize(), view.Size());
  // The point in the viewport that the anchored position is measured from: the anchors, blended by
  // the pivot.
  const Vec2 anchor =
      glm::mix(view.min, view.max, glm::mix(transform.AnchorMin(), transform.AnchorMax(), transform.Pivot()));
  // At this position the content's lower left corner meets the view's. With a view from 0 to 300,
  // content 1000 high and pivot and anchors at the top, it is 0 + 1000 - 300 = 700, and the lowest
  // is 0, which shows the top.
  const Vec2 highest = view.min + size * transform.Pivot() - anchor;
  return {highest - (size - view.Size()), highest};
}

// An axis that does not scroll passes through unlimited, and MoveTo then keeps its present value.
Vec2 ScrollView::Limited(Vec2 position) const {
  const Rect limits = Limits();
  return glm::mix(position, glm::clamp(position, limits.min, limits.max), glm::bvec2(horizontal, vertical));
}

void ScrollView::MoveTo(Vec2 position) {
  own_position_ = glm::mix(Position(), position, glm::bvec2(horizontal, vertical));
  content->transform().SetAnchoredPosition(own_position_);
}

// Both axes run against the position, since content moves left and up as the view goes right and
// down. With limits from 0 to 700, y = 175 gives 1 - 0.25 = 0.75.
Vec2 ScrollView::NormalizedPosition() const {
  const Rect limits = Limits();
  return {InverseLerp(limits.max.x, limits.min.x, Position().x),
          1 - InverseLerp(limits.min.y, limits.max.y, Position().y)};
}

// Whoever scrolls to a place has often just filled the list.
void ScrollView::ArrangeContent() {
  if (Arranger* arranger = content->GetComponent<Arranger>(); arranger && arranger->IsEnabled()) arranger->Arrange();
}

// Arranging comes first because the limits depend on the content's size. Speed left from before
// would carry the content away from the new place.
void ScrollView::SetNormalizedPosition(Vec2 position) {
  ArrangeContent();
  StopMovement();
  const Rect limits = Limits();
  MoveTo(Limited(glm::mix(limits.max, limits.min, position)));
}

// Measures how far the item sticks out at each side, in the viewport's space. An item 30 below the
// lower edge moves the content up by 30, and one that is wholly in view moves nothing.
void ScrollView::Reveal(const GameObject& item) {
  ArrangeContent();
  StopMovement();
  const Transform& viewport = Viewport().transform();
  const auto in_viewport = [&](Vec2 point) {
    return Vec2(viewport.WorldToLocal(item.transform().LocalToWorld({point, 0})));
  };
  const Rect place = item.transform().LocalRect();
  const Vec2 sticking_out_low = glm::max(viewport.LocalRect().min - in_viewport(place.min), Vec2(0));
  const Vec2 sticking_out_high = glm::max(in_viewport(place.max) - viewport.LocalRect().max, Vec2(0));
  MoveTo(Limited(Position() + sticking_out_low - sticking_out_high));
}

// Keeps the grip, so a drag in progress goes on from the pointer's next move.
void ScrollView::StopMovement() {
  velocity_ = glide_ = {};
  rebounding_ = false;
}

void ScrollView::OnEnable() {
  // Starting both from the present place keeps a move made while disabled from being reported as a
  // scroll.
  if (content) last_position_ = own_position_ = Position();
}

void ScrollView::OnDisable() {
  grip_.reset();
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  // The grip is taken where the pointer was pressed, so the content also makes up the way the
  // pointer went before the drag began.
  if (const std::optional<Vec2> point = ScreenToLocal(Viewport(), event.press_position)) grip_ = Position() - *point;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(Viewport(), event.position);
  if (!grip_ || !point) return;
  // Worked out from the grip rather than step by step, so resistance does not add up and pulling
  // back retraces the same path.
  const Vec2 wanted = *point + *grip_;
  const Vec2 limited = Limited(wanted);
  MoveTo(elastic ? limited + Resisted(wanted - limited) : limited);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  grip_.reset();
  // Set even inside the limits, as speed may yet carry the content past its end. Coast clears it
  // at rest.
  rebounding_ = elastic;
  if (!inertia) velocity_ = {};
}

void ScrollView::OnWheel(const PointerEvent& event) {
  // Most wheels turn one way only, which then has to serve a sideways list.
  const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
  velocity_ = {};
  // Accepts a move made by others since the last step, which Settle would otherwise take as a
  // reason to cancel this glide.
  own_position_ = Position();
  // New notches add to what is left, cut off at the limits: from 100, one notch of 140 towards a
  // limit at 0 leaves a glide of -100.
  glide_ = Limited(Position() + glide_ - notches * Axes() * wheel_step) - Position();
}

void ScrollView::Settle() {
  if (!content) return;
  if (grip_) {
    // A blend over several steps, so one uneven step hardly shows, and the speed fades if the
    // pointer rests before letting go.
    velocity_ = Lerp(velocity_, Position() - last_position_, kNewSpeedShare);
  } else {
    if (Position() != own_position_) StopMovement();
    Coast();
  }
  ShowExtras();
  // The new place is stored before the listeners run, so a move made by one of them is reported in
  // the next step.
  if (std::exchange(last_position_, Position()) != Position()) on_scrolled();
}

void ScrollView::Coast() {
  // Takes 30 of 100, then 21 of the remaining 70, and the whole of anything below 1, so that the
  // glide comes to an end.
  const Vec2 glided = glm::length(glide_) < 1 ? glide_ : glide_ * kGlideShare;
  glide_ -= glided;
  const Vec2 wanted = Position() + velocity_ + glided;
  const Vec2 limited = Limited(wanted);
  const Vec2 excess = wanted - limited;

  velocity_ *= glm::mix(Vec2(kSpeedKeptPastEnd), Vec2(kSpeedKept), glm::equal(excess, Vec2(0)));
  if (glm::length(velocity_) < kRestDistance) velocity_ = {};
  // Only the player's own pull springs back. Content that has shrunk is simply put right.
  rebounding_ = rebounding_ && (velocity_ != Vec2(0) || glm::length(excess) > kRestDistance);
  // A rebound removes a fifth of the excess each step: 50 past the end becomes 40.
  MoveTo(rebounding_ ? wanted - excess * kReboundShare : limited);
}

void ScrollView::ShowExtras() {
  if (bar) bar->object().SetActive(bar->Show(*this));
  if (empty_note) empty_note->SetActive(std::ranges::none_of(content->children(), &GameObject::IsActive));
}

bool ScrollBar::Show(ScrollView& view) {
  view_ = &view;
  const int axis = Axis();
  const float share = view.VisibleShare()[axis];
  // The thumb has a least length: on a bar of 400, a share of 0.05 is raised to 48 / 400 = 0.12.
  // It travels over the remaining 0.88, so the middle puts it from 0.44 to 0.56.
  const float length = Clamp01(std::max(share, shortest_thumb / std::max(transform().Size()[axis], 1.0f)));
  Vec2 min(0);
  Vec2 max(1);
  min[axis] = view.NormalizedPosition()[axis] * (1 - length);
  max[axis] = min[axis] + length;
  thumb->transform().SetAnchors(min, max);
  return share < 1;
}

float ScrollBar::FractionAt(Vec2 screen_point) const {
  const Rect rect = transform().LocalRect();
  const int axis = Axis();
  return InverseLerp(rect.min[axis], rect.max[axis], ScreenToLocal(object(), screen_point).value_or(Vec2())[axis]);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  const float start = thumb->transform().AnchorMin()[Axis()];
  const float length = thumb->transform().AnchorMax()[Axis()] - start;
  grip_ = FractionAt(event.position) - start;
  // A press beside the thumb takes it by its middle, so OnDrag brings it under the pointer at
  // once.
  if (grip_ < 0 || grip_ > length) grip_ = length / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  if (!view_) return;
  const float length = (thumb->transform().AnchorMax() - thumb->transform().AnchorMin())[Axis()];
  Vec2 position = view_->NormalizedPosition();
  // Reverses the placing in Show: with length 0.12 and grip 0.06, a pointer at 0.5 gives 0.44 /
  // 0.88 = 0.5.
  position[Axis()] = InverseLerp(0, 1 - length, FractionAt(event.position) - grip_);
  view_->SetNormalizedPosition(position);
}

}  // namespace hexwatch
