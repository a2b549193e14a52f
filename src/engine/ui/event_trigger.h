// Passes on what the pointer does over its object, whether or not a control there is interactable. It takes drags only
// while something listens for them, so it does not keep a list around it from scrolling.
#pragma once

#include "engine/ui/base/widget.h"

namespace hexwatch {

class EventTrigger : public Widget {
 public:
  bool CatchesPointer() const override { return true; }
  bool Takes(Gesture gesture) const override {
    const bool wants_drags = !on_begin_drag.empty() || !on_drag.empty() || !on_end_drag.empty();
    return gesture == Gesture::Press || (gesture == Gesture::Drag && wants_drags);
  }
  void OnPointerDown(const PointerEvent& event) override { on_down(event); }
  void OnPointerUp(const PointerEvent& event) override { on_up(event); }
  void OnClick(const PointerEvent& event) override { on_click(event); }
  void OnPointerEnter(const PointerEvent& event) override { on_enter(event); }
  void OnPointerExit(const PointerEvent& event) override { on_exit(event); }
  void OnBeginDrag(const PointerEvent& event) override { on_begin_drag(event); }
  void OnDrag(const PointerEvent& event) override { on_drag(event); }
  void OnEndDrag(const PointerEvent& event) override { on_end_drag(event); }

  Event<const PointerEvent&> on_down;
  Event<const PointerEvent&> on_up;
  Event<const PointerEvent&> on_click;
  Event<const PointerEvent&> on_enter;
  Event<const PointerEvent&> on_exit;
  Event<const PointerEvent&> on_begin_drag;
  Event<const PointerEvent&> on_drag;
  Event<const PointerEvent&> on_end_drag;
};

}  // namespace hexwatch
