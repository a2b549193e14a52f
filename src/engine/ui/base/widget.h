// Anything that takes part in a canvas. The canvas walks its tree in layout order, so a child covers its parent and a
// later sibling an earlier one, and asks each enabled widget what it shows, what it catches and what it does to the
// objects below it. All rectangles and points are in the widget's local space unless they say otherwise.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class QuadBatch;

// Whether a setter tells the widget's listeners.
enum class Notify : bool { No, Yes };

// What a widget does to everything on its own object and below it.
struct Influence {
  Color tint;
  float scale = 1;  // About the centre, and for the eye only: the pointer finds things where the layout put them.
  bool clips = false;
  // The children draw and catch only inside their own rectangles: one hidden whole, or away from the pointer, is
  // skipped.
  bool culls_children = false;
  bool lets_pointer_through = false;
};

// In screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 press_position;
  Vec2 wheel;  // In notches.
};

enum class Gesture { Press, Drag, Wheel };

class Widget : public Component {
 public:
  virtual void Draw(QuadBatch& /*batch*/, Color /*tint*/) const {}
  virtual void Exert(Influence& /*influence*/) const {}
  // Whether the pointer stops here when it is over the rectangle, grown by Reach.
  virtual bool CatchesPointer() const { return false; }
  virtual float Reach() const { return 0; }

  // A gesture goes to the object that was hit or to the nearest one above it with a widget that takes it. A drag ends
  // the press that began it, without a click.
  virtual bool Takes(Gesture /*gesture*/) const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}
  // These two reach the object that was hit and all above it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

template <class Visitor>
void VisitWidgets(const GameObject& object, Visitor visit) {
  for (const auto& component : object.components()) {
    auto* widget = component->IsEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (widget) visit(*widget);
  }
}

inline Influence InfluenceOf(const GameObject& object) {
  Influence influence;
  VisitWidgets(object, [&](const Widget& widget) { widget.Exert(influence); });
  return influence;
}

}  // namespace hexwatch
