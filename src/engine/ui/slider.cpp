/*
 * Leads each change, whether from code, the pointer, a new range or changed fields, through
 * SetValue, which limits the value, updates fill and knob, and then tells the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/hit_test.h"

namespace hexwatch {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetValue(float value, Notify notify) {
  // NaN is unequal even to itself, so a stored one would count as a change at every call.
  if (std::isnan(value)) value = min_;
  if (whole_numbers) value = std::nearbyint(value);
  value = Clamp(value, std::min(min_, max_), std::max(min_, max_));
  const bool changed = std::exchange(value_, value) != value;

  if (fill) fill->SetFillAmount(Fraction());
  if (knob) {
    Transform& transform = knob->transform();
    // Only the horizontal anchors move; the knob keeps its vertical ones.
    transform.SetAnchors({Fraction(), transform.AnchorMin().y}, {Fraction(), transform.AnchorMax().y});
  }
  if (changed && notify == Notify::Yes) on_changed(value);
}

void Slider::OnCreate() {
  Selectable::OnCreate();
  OnFieldsChanged();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!knob || !AcceptsInput()) return;
  const GameObject& track = *knob->parent();
  const Rect span = track.transform().LocalRect();
  if (const std::optional<Vec2> point = ScreenToLocal(track, event.position)) {
    // With a range from 10 to 0, a quarter of the way along gives 7.5.
    SetValue(Lerp(min_, max_, InverseLerp(span.min.x, span.max.x, point->x)));
  }
}

}  // namespace hexwatch
