// A control that a click switches on and off. Of the toggles below a ToggleGroup, only one is on at a time.
#pragma once

#include "engine/ui/base/selectable.h"

namespace hexwatch {

class Toggle : public Selectable {
 public:
  bool IsOn() const { return is_on_; }
  // The others of its group are switched off first.
  void SetOn(bool on, Notify notify = Notify::Yes);

  void OnCreate() override;
  void OnClick(const PointerEvent& event) override;

  Event<bool> on_changed;

  OptionalHandle<GameObject> on_mark;   // Active while it is on.
  OptionalHandle<GameObject> off_mark;  // Active while it is off.
  DERIVED_FIELDS(Selectable, is_on_, on_mark, off_mark)

 private:
  void ShowMarks();

  bool is_on_ = false;
};

class ToggleGroup : public Component {
 public:
  // In layout order.
  std::vector<Toggle*> Toggles() const;

  bool allow_switch_off = false;  // Whether a click may leave none on.
  FIELDS(allow_switch_off)
};

}  // namespace hexwatch
