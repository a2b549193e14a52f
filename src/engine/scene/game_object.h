// A node of a scene's tree: a name, a transform, components and children, all of which it owns. Destruction waits for
// the end of the step, so a plain pointer is good until then; keep a Handle for longer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/transform.h"

namespace hexwatch {

class Component;
class Scene;
struct ComponentType;

template <class T>
const ComponentType& ComponentTypeOf();

enum class IncludeInactive : bool { No, Yes };
enum class KeepWorldPose : bool { No, Yes };

class GameObject : public Trackable {
 public:
  // With no parent it becomes a root of the active scene.
  static GameObject& Create(std::string name, GameObject* parent = nullptr, bool active = true);
  ~GameObject() override;

  // Copies this object and all below it, with the components' fields. References to things inside the tree lead to
  // their copies.
  GameObject& Clone(GameObject* parent) const;
  void Destroy() { DestroyAfter(0); }
  void DestroyAfter(float seconds);
  void DestroyChildren();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Root/Child/Name", for messages.
  std::string Path() const;
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // From 0 to 31; cameras and rays choose by it. A new object takes its parent's.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
  // Every component that this makes active gets its creation hook, also when an earlier hook hides its object again.
  void SetActive(bool active);

  // Null for a root.
  GameObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Becomes the last child; with no parent, a root of its scene.
  void SetParent(GameObject* parent, KeepWorldPose keep = KeepWorldPose::No);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  bool IsInside(const GameObject& ancestor) const;  // An object is inside itself.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // A direct child, or with a path such as "Window/Title" a child's child. Inactive objects count.
  GameObject* FindChild(std::string_view path) const;
  // The nearest descendant of that name, level by level. Inactive objects count.
  GameObject* Find(std::string_view name) const;
  GameObject* FindNearest(const std::function<bool(GameObject&)>& matches) const;
  // This object and then its descendants, in layout order.
  void VisitTree(const std::function<void(GameObject&)>& visit, IncludeInactive inactive = IncludeInactive::Yes);

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
  }
  Component& AddComponent(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first component that is a T, or null. The searches in children and parents begin with this object.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(IncludeInactive inactive = IncludeInactive::Yes) {
    const std::vector<T*> all = GetComponentsInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(IncludeInactive inactive = IncludeInactive::Yes) {
    std::vector<T*> found;
    VisitTree(
        [&](GameObject& object) {
          for (const auto& component : object.components_) {
            if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
          }
        },
        inactive);
    return found;
  }

 private:
  friend class Scene;
  friend class World;

  using ClonePairs = std::vector<std::pair<const Trackable*, Trackable*>>;

  GameObject(std::string name, Scene& scene);

  GameObject& CloneTree(GameObject* parent, bool active, ClonePairs& pairs) const;
  std::unique_ptr<GameObject> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void DestroyNow();
  void RemoveComponent(Component& component);

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  bool active_in_hierarchy_ = true;
  Scene* scene_;
  GameObject* parent_ = nullptr;  // A root's is the hidden object that its scene holds the roots under.
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Clones a component's object and answers the copy of the component.
template <class T>
T& Clone(const T& original, GameObject* parent) {
  return *original.object().Clone(parent).template GetComponent<T>();
}

}  // namespace hexwatch
