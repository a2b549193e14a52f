// Moves its content inside the content's parent, the viewport, by dragging, by the wheel and by a scroll bar. The
// content's position is the only state: code may set it at any time, and it is then kept inside the limits.
#pragma once

#include <optional>

#include "engine/render/quad_batch.h"
#include "engine/ui/base/widget.h"

namespace hexwatch {

class ScrollBar;

class ScrollView : public Widget {
 public:
  ScrollView();

  // From 0 at the left and at the bottom to 1 at the right and at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollToTop() { SetNormalizedPosition({0, 1}); }
  void ScrollToBottom() { SetNormalizedPosition({0, 0}); }
  // Scrolls as little as brings an object inside the content into view.
  void Reveal(const GameObject& item);
  void StopMovement();
  bool IsDragging() const { return grip_.has_value(); }
  bool IsMoving() const { return velocity_ != Vec2(0) || glide_ != Vec2(0) || rebounding_; }
  // How much of the content the viewport shows, up to 1.
  Vec2 VisibleShare() const;

  // Inertia, limits, the bar and the listeners. The engine calls it at the end of each step.
  void Settle();

  void OnEnable() override;
  void OnDisable() override;
  // The content moves while what lies under it stays: kept apart, that part draws the same from frame to frame.
  void Draw(QuadBatch& batch, Color /*tint*/) const override { batch.KeepApart(); }
  bool CatchesPointer() const override { return true; }
  bool Takes(Gesture gesture) const override { return gesture != Gesture::Press; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Event<> on_scrolled;  // The content has moved, for whatever reason.

  Handle<GameObject> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;  // May be pulled past its ends.
  bool inertia = true;
  float wheel_step = 140;                 // For one notch; with 0 the wheel does nothing.
  OptionalHandle<ScrollBar> bar;          // Active while there is something to scroll.
  OptionalHandle<GameObject> empty_note;  // Active while the content has no active child.
  FIELDS(content, horizontal, vertical, elastic, inertia, wheel_step, bar, empty_note)

 private:
  const GameObject& Viewport() const { return *content->parent(); }
  Vec2 Position() const { return content->transform().AnchoredPosition(); }
  Vec2 ContentSize() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  // The positions that the content may rest at.
  Rect Limits() const;
  Vec2 Limited(Vec2 position) const;
  void MoveTo(Vec2 position);
  void ArrangeContent();
  void Coast();
  void ShowExtras();

  std::optional<Vec2> grip_;  // While dragging: from the pointer to the content.
  Vec2 velocity_;
  Vec2 glide_;  // What is left to go of the wheel's turns.
  bool rebounding_ = false;
  Vec2 last_position_;
  Vec2 own_position_;  // Where this view last put the content, to notice when something else has moved it.
};

// Shows where a scroll view is, along its own longer side, and moves it when it is pressed or dragged.
class ScrollBar : public Widget {
 public:
  // Answers whether there is anything to scroll.
  bool Show(ScrollView& view);

  bool CatchesPointer() const override { return true; }
  float Reach() const override { return reach; }
  bool Takes(Gesture gesture) const override { return gesture != Gesture::Wheel; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Handle<GameObject> thumb;  // A child.
  float shortest_thumb = 48;
  float reach = 0;
  FIELDS(thumb, shortest_thumb, reach)

 private:
  int Axis() const { return transform().Size().x > transform().Size().y ? 0 : 1; }
  // Along the bar, from 0 to 1.
  float FractionAt(Vec2 screen_point) const;

  Handle<ScrollView> view_;
  float grip_ = 0;  // From the thumb's start to the pointer, as a fraction of the bar.
};

}  // namespace hexwatch
