/*
 * Finds the object under the pointer and turns what changed into calls on its widgets. Step stores
 * the event that the handlers send, then runs hover, press, drag, release and wheel in that order.
 * The pressed and dragged objects are chosen at the press and kept, so a drag goes on after the
 * pointer leaves its object.
 */
#include "engine/ui/base/pointer_router.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"

namespace hexwatch {
namespace {

// How far a press may wander and still be a click, on a screen of the reference height.
constexpr float kDragThreshold = 16;
// Things also move under a pointer that rests, but hovering need not follow them in every step.
constexpr int kStepsBetweenIdleLooks = 6;

void Send(GameObject* object, void (Widget::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  // Listeners may add components, or hide the object.
  std::vector<Widget*> widgets;
  VisitWidgets(*object, [&](Widget& widget) { widgets.push_back(&widget); });
  for (Widget* widget : widgets) (widget->*hook)(event);
}

}  // namespace

void PointerRouter::Step(const PointerState& pointer) {
  const bool moved = pointer.position != event_.position;
  const bool scrolled = pointer.wheel != Vec2(0);
  const bool acted = moved || scrolled || pointer.pressed || pointer.released;
  // Only steps without action count: five are skipped and the sixth looks.
  if (!acted && ++steps_since_look_ < kStepsBetweenIdleLooks) return;
  steps_since_look_ = 0;

  event_ = {pointer.position, pointer.delta, pointer.pressed ? pointer.position : event_.press_position, pointer.wheel};
  // A pointer may be gone in the very step that releases it, and the click still needs to know
  // what it hit.
  GameObject* hit = pointer.present || pointer.released ? HitAt(pointer.position) : nullptr;
  Hover(hit);
  if (pointer.pressed) Press(hit);
  if (moved && !pointer.pressed && dragged_) Drag();
  // A cancelled press hits nothing, so the object hears OnPointerUp without a click.
  if (pointer.released) Release(pointer.cancelled ? nullptr : hit);
  if (scrolled) Send(TargetOf(hit, Gesture::Wheel), &Widget::OnWheel, event_);
  if (!pointer.present) Hover(nullptr);
}

void PointerRouter::Hover(GameObject* hit) {
  std::vector<Handle<GameObject>> now;
  for (GameObject* object = hit; object; object = object->parent()) now.emplace_back(object);
  // Objects in both lists hear nothing: moving between two siblings leaves their parent entered.
  const std::vector<Handle<GameObject>> before = std::exchange(hovered_, now);
  for (GameObject* object : before) {
    if (std::ranges::count(now, object, &Handle<GameObject>::get) == 0) Send(object, &Widget::OnPointerExit, event_);
  }
  for (GameObject* object : now) {
    if (std::ranges::count(before, object, &Handle<GameObject>::get) == 0)
      Send(object, &Widget::OnPointerEnter, event_);
  }
}

void PointerRouter::Press(GameObject* hit) {
  pressed_ = TargetOf(hit, Gesture::Press);
  dragged_ = TargetOf(hit, Gesture::Drag);
  dragging_ = false;
  Send(pressed_, &Widget::OnPointerDown, event_);
}

void PointerRouter::Drag() {
  if (!dragged_->IsActiveInHierarchy()) return;
  if (!dragging_) {
    // On a screen half the reference height, 8 pixels are enough.
    const float threshold = kDragThreshold * Screen::Size().y / kReferenceHeight;
    if (glm::distance(event_.position, event_.press_position) < threshold) return;
    dragging_ = true;
    // Another object's press ends before the drag begins. If one object takes both, its
    // OnPointerUp waits for the release.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &Widget::OnPointerUp, event_);
    Send(dragged_, &Widget::OnBeginDrag, event_);
  }
  Send(dragged_, &Widget::OnDrag, event_);
}

void PointerRouter::Release(GameObject* hit) {
  GameObject* pressed = std::exchange(pressed_, nullptr);
  GameObject* dragged = std::exchange(dragged_, nullptr);
  // Decided before OnPointerUp, whose listeners may change the tree. Two nulls match too, but Send
  // ignores a null object.
  const bool clicked = !dragging_ && pressed == TargetOf(hit, Gesture::Press);
  Send(pressed, &Widget::OnPointerUp, event_);
  if (clicked) Send(pressed, &Widget::OnClick, event_);
  if (std::exchange(dragging_, false)) Send(dragged, &Widget::OnEndDrag, event_);
}

}  // namespace hexwatch
