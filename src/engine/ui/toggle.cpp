/*
 * Keeps each toggle's state and its marks in step, and has a toggle that goes on switch off the
 * others of its group.
 */
#include "engine/ui/toggle.h"

namespace hexwatch {

void Toggle::SetOn(bool on, Notify notify) {
  if (on == is_on_) return;
  // Set before the listeners run, so one that asks for the same state again returns at once.
  is_on_ = on;
  ShowMarks();
  if (const ToggleGroup* group = object().GetComponentInParent<ToggleGroup>(); group && on) {
    for (Toggle* other : group->Toggles()) {
      if (other != this) other->SetOn(false, notify);
    }
  }
  if (notify == Notify::Yes) on_changed(on);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowMarks();
}

void Toggle::OnClick(const PointerEvent&) {
  const ToggleGroup* group = object().GetComponentInParent<ToggleGroup>();
  // This binds clicks only; SetOn(false) can still leave the group with none on.
  const bool must_stay_on = is_on_ && group && !group->allow_switch_off;
  if (AcceptsInput() && !must_stay_on) SetOn(!is_on_);
}

void Toggle::ShowMarks() {
  if (on_mark) on_mark->SetActive(is_on_);
  if (off_mark) off_mark->SetActive(!is_on_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles = object().GetComponentsInChildren<Toggle>();
  // Toggles below a nested group belong to that group.
  std::erase_if(toggles, [&](Toggle* toggle) { return toggle->object().GetComponentInParent<ToggleGroup>() != this; });
  return toggles;
}

}  // namespace hexwatch
