// A piece of behaviour or appearance on an object. Its field list (fields.h) is what layouts set and clones copy.
//
// Hooks run only on active objects, and the per-step ones only while the component is enabled:
//   OnCreate     once, inside the call that adds, clones or first activates it; fields are bound by then
//   OnEnable     each time it becomes active and enabled; OnDisable each time that ends
//   OnStart      once, at the beginning of the step of its first update
//   OnFixedUpdate, OnUpdate, OnLateUpdate    each step, in creation order
//   OnDestroy    at the end of the step in which it was destroyed, if OnCreate has run
#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/core/delegate.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/routine.h"
#include "engine/scene/game_object.h"

namespace hexwatch {

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not available in the constructor.
  GameObject& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }
  const ComponentType& component_type() const { return *type_; }

  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && object_->IsActiveInHierarchy(); }

  // Removes this component, and not its object, at the end of the step.
  void DestroyComponent();

  // The routine stops when the object is deactivated or destroyed. On an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // After writing to the field, call OnFieldsChanged.
  FieldRef FindField(std::string_view name);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Something wrote to a field by name; whatever was derived from the fields is out of date.
  virtual void OnFieldsChanged() {}

  FIELDS()

 private:
  friend class GameObject;
  friend class World;

  void Create();
  // Runs OnEnable or OnDisable if the state has changed.
  void UpdateLiveness();
  void End();

  GameObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool has_routines_ = false;
};

}  // namespace hexwatch

#include "engine/scene/component_type.h"  // IWYU pragma: export
