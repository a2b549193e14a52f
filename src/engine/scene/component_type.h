// What the engine knows of a component class, all of it derived from the class and its field list; and the table of the
// classes that layouts may name.
#pragma once

#include <concepts>
#include <map>

#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace hexwatch {

struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();
  void (*read)(Component& component, const Json& fields, LayoutReader& reader);
  void (*copy)(const Component& from, Component& to, const CloneMap& clones);
  FieldRef (*find_field)(Component& component, std::string_view name);
  // A component is only visited for the per-step hooks that its class overrides.
  bool has_fixed_update;
  bool has_update;
  bool has_late_update;
};

namespace component_type_detail {

template <class T>
void Read(Component& component, const Json& fields, LayoutReader& reader) {
  T& typed = static_cast<T&>(component);
  FromJson(fields, typed, reader);
  auto require_bound = [&]<class Leaf>(std::string_view name, const Leaf& leaf) {
    if constexpr (kIsA<Leaf, Handle> || std::same_as<Leaf, Template>) {
      if (!leaf) reader.ComplainOfUnbound(name);
    }
  };
  VisitLeaves({}, typed, require_bound);
}

template <class T>
void Copy(const Component& from, Component& to, const CloneMap& clones) {
  std::vector<const void*> sources;
  static_cast<const T&>(from).VisitFields([&](std::string_view, const auto& field) { sources.push_back(&field); });
  auto source = sources.begin();
  T& typed = static_cast<T&>(to);
  typed.VisitFields(
      [&]<class Field>(std::string_view, Field& field) { field = *static_cast<const Field*>(*source++); });
  auto remap = [&]<class Leaf>(std::string_view, Leaf& leaf) {
    if constexpr (std::derived_from<Leaf, HandleBase>) {
      if (const auto clone = clones.find(leaf.get()); clone != clones.end())
        leaf = static_cast<typename Leaf::Target*>(clone->second);
    }
  };
  VisitLeaves({}, typed, remap);
}

// An override is either out of reach or a member of another class.
template <class Hook>
concept BaseHook = std::same_as<Hook, void (Component::*)()>;
template <class T>
concept KeepsFixedUpdate = BaseHook<decltype(&T::OnFixedUpdate)>;
template <class T>
concept KeepsUpdate = BaseHook<decltype(&T::OnUpdate)>;
template <class T>
concept KeepsLateUpdate = BaseHook<decltype(&T::OnLateUpdate)>;

}  // namespace component_type_detail

template <class T>
const ComponentType& ComponentTypeOf() {
  using namespace component_type_detail;
  static constexpr ComponentType kType{
      .name = TypeName<T>(),
      .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      .read = &Read<T>,
      .copy = &Copy<T>,
      .find_field = [](Component& component,
                       std::string_view name) { return hexwatch::FindField(static_cast<T&>(component), name); },
      .has_fixed_update = !KeepsFixedUpdate<T>,
      .has_update = !KeepsUpdate<T>,
      .has_late_update = !KeepsLateUpdate<T>,
  };
  return kType;
}

// `Shared<ComponentRegistry>()`. Each folder adds its classes in its components.cpp, where the targets of their handles
// must be complete types.
class ComponentRegistry {
 public:
  template <class... Types>
  void Add() {
    (Add(ComponentTypeOf<Types>()), ...);
  }
  void Add(const ComponentType& type) { types_[type.name] = &type; }

  const ComponentType* Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string_view, const ComponentType*> types_;
};

}  // namespace hexwatch
