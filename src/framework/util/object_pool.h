// Pools that keep copies of an object for reuse. An item is free while its object is inactive. The three differ in what
// an item is: the object itself, a component on it, or a plain class that is bound to it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace hexwatch {

class IClassPoolable {
 public:
  virtual ~IClassPoolable() = default;
  virtual void Initialize(GameObject& obj) = 0;
  virtual GameObject& GetGameObject() = 0;
};

// `Pointer` is how the pool holds an item.
template <class T, class Pointer>
class BasicPool {
 public:
  // Makes a parent of its own under `parent`, and `reserveNum` free items.
  BasicPool(GameObject& poolingTarget, GameObject* parent, int reserveNum)
      : target_(&poolingTarget), pool_parent_(&GameObject::Create("Pool", parent)) {
    for (int i = 0; i < reserveNum; ++i) ObjectOf(Make()).SetActive(false);
  }

  // The first free item, activated; or else a new one, which is as active as the original.
  T& Rent() {
    std::erase(objects_, nullptr);
    for (const Pointer& item : objects_) {
      if (ObjectOf(*item).IsActive()) continue;
      T& rented = *item;
      ObjectOf(rented).SetActive(true);
      return rented;
    }
    return Make();
  }

  void Return(T& item) {
    ObjectOf(item).SetActive(false);
    ObjectOf(item).SetParent(pool_parent_);
  }

  void ResetObjectPool() {
    for (const Pointer& item : objects_) {
      if (item && ObjectOf(*item).IsActive()) Return(*item);
    }
  }

  const std::vector<Pointer>& GetList() const { return objects_; }

 private:
  static GameObject& ObjectOf(GameObject& item) { return item; }
  static GameObject& ObjectOf(Component& item) { return item.object(); }
  static GameObject& ObjectOf(IClassPoolable& item) { return item.GetGameObject(); }

  T& Make() {
    GameObject& copy = target_->Clone(pool_parent_);
    if constexpr (std::same_as<T, GameObject>) {
      objects_.emplace_back(&copy);
    } else if constexpr (std::derived_from<T, Component>) {
      objects_.emplace_back(copy.GetComponent<T>());
    } else {
      objects_.emplace_back(std::make_unique<T>())->Initialize(copy);
    }
    return *objects_.back();
  }

  Handle<GameObject> target_;
  Handle<GameObject> pool_parent_;
  std::vector<Pointer> objects_;
};

template <std::derived_from<IClassPoolable> T>
using ClassObjectPool = BasicPool<T, std::unique_ptr<T>>;

template <class T>
using MonoClassObjectPool = BasicPool<T, Handle<T>>;

class ObjectPool : public BasicPool<GameObject, Handle<GameObject>> {
 public:
  using BasicPool::BasicPool;

  const std::vector<Handle<GameObject>>& GetPool() const { return GetList(); }

  // Frees every object where it is.
  void ResetObjectPool() {
    for (GameObject* object : GetPool()) {
      if (object) object->SetActive(false);
    }
  }
};

}  // namespace hexwatch
