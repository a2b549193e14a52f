// A value between two ends, shown by a filled image and changed by dragging a knob. Without a knob it is only a bar,
// and the pointer passes through. The minimum, which is the left end, may exceed the maximum.
#pragma once

#include "engine/ui/base/selectable.h"

namespace hexwatch {

class Slider : public Selectable {
 public:
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Brings the value inside the new range.
  void SetRange(float min, float max);
  float Value() const { return value_; }
  void SetValue(float value, Notify notify = Notify::Yes);
  // From 0 at the left end to 1 at the right.
  float Fraction() const { return InverseLerp(min_, max_, value_); }

  void OnCreate() override;
  void OnFieldsChanged() override { SetValue(value_, Notify::No); }
  bool CatchesPointer() const override { return knob; }
  bool Takes(Gesture gesture) const override { return knob && gesture != Gesture::Wheel; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> on_changed;

  bool whole_numbers = false;
  OptionalHandle<Image> fill;       // Gets the fraction as its fill amount.
  OptionalHandle<GameObject> knob;  // Travels from one side of its parent to the other.
  DERIVED_FIELDS(Selectable, min_, max_, value_, whole_numbers, fill, knob)

 private:
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace hexwatch
