/*
 * Turns changes of a component's flags into its hooks, each sent only when the state really flips.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace hexwatch {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLiveness();
}

void Component::DestroyComponent() { World::Instance().doomed_components_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActiveInHierarchy()) {
    LOG_WARNING("{} cannot start a routine while it is inactive", object_->Path());
    return nullptr;
  }
  has_routines_ = true;
  return Shared<RoutineScheduler>().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  // Clearing the flag first spares components without routines the call to the scheduler.
  if (std::exchange(has_routines_, false)) Shared<RoutineScheduler>().StopAllOf(this);
}

FieldRef Component::FindField(std::string_view name) { return type_->find_field(*this, name); }

void Component::Create() {
  if (!std::exchange(created_, true)) OnCreate();
}

void Component::UpdateLiveness() {
  const bool live = created_ && IsActiveAndEnabled();
  // live_ is updated before a hook runs, so a hook that calls SetEnabled compares with the new
  // state.
  if (live == std::exchange(live_, live)) return;
  if (!live) return OnDisable();
  if (!started_) World::Instance().starting_.emplace_back(this);
  OnEnable();
}

void Component::End() {
  // Disabling comes first, while created_ still holds, so OnDisable precedes OnDestroy.
  SetEnabled(false);
  if (std::exchange(created_, false)) OnDestroy();
  StopAllRoutines();
}

}  // namespace hexwatch
