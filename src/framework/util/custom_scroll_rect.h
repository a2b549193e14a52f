// A scroll view that, after it has handled a drag itself, tells a listener.
#pragma once

#include "engine/ui/scroll_view.h"

namespace hexwatch {

class CustomScrollRect : public ScrollView {
 public:
  using DragListener = Delegate<void(const PointerEvent&)>;

  // Each phase of a drag has a single listener, so setting one replaces the one before; the three
  // phases are independent of each other.
  void SetBeginDragListener(DragListener listener) { begin_drag_listener_ = std::move(listener); }
  void SetDragListener(DragListener listener) { drag_listener_ = std::move(listener); }
  void SetEndDragListener(DragListener listener) { end_drag_listener_ = std::move(listener); }

  void OnBeginDrag(const PointerEvent& event) override {
    ScrollView::OnBeginDrag(event);
    begin_drag_listener_(event);
  }
  void OnDrag(const PointerEvent& event) override {
    // The base class runs first, here as in the other two handlers, so whatever it changes for
    // this event is in place when the listener looks at the view.
    ScrollView::OnDrag(event);
    drag_listener_(event);
  }
  void OnEndDrag(const PointerEvent& event) override {
    ScrollView::OnEndDrag(event);
    end_drag_listener_(event);
  }

 private:
  DragListener begin_drag_listener_;
  DragListener drag_listener_;
  DragListener end_drag_listener_;
};

}  // namespace hexwatch
