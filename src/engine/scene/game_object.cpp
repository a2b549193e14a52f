/*
 * Keeps the tree of objects: each parent owns its children through unique pointers, and the
 * topmost object of a scene has no parent. A change of activity or parent goes through
 * RefreshActivity, which first updates the flags down the tree and only then runs component hooks.
 * Cloning builds a sleeping copy, copies the fields and wakes it last. Destroying only queues an
 * object with the world; DestroyNow does the work.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace hexwatch {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

// Defined here because the header only declares Component, and destroying the owned components
// needs the complete type.
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent, bool active) {
  if (!parent) parent = &World::Instance().ActiveScene().top();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), *parent->scene_));
  object->parent_ = parent;
  object->layer_ = parent->layer_;
  object->active_ = active;
  object->active_in_hierarchy_ = active && parent->active_in_hierarchy_;
  return *parent->children_.emplace_back(std::move(object));
}

GameObject& GameObject::Clone(GameObject* parent) const {
  // The copy stays asleep until its fields are set, and outside the tree that is being copied until that is done.
  ClonePairs pairs;
  GameObject& clone = CloneTree(parent && parent->IsInside(*this) ? nullptr : parent, false, pairs);
  if (parent) clone.SetParent(parent);
  // Fields are copied only when the map holds every pair, since a component near the root may
  // refer to an object far below it.
  const CloneMap clones(pairs.begin(), pairs.end());
  for (const auto& [from, to] : pairs) {
    if (const auto* component = dynamic_cast<const Component*>(from))
      component->type_->copy(*component, static_cast<Component&>(*to), clones);
  }
  // The components were added to a sleeping object, so their creation hooks run only now, with the
  // fields in place.
  clone.SetActive(active_);
  return clone;
}

GameObject& GameObject::CloneTree(GameObject* parent, bool active, ClonePairs& pairs) const {
  GameObject& clone = Create(name_, parent, active);
  clone.tag_ = tag_;
  clone.layer_ = layer_;
  clone.transform_.CopyFrom(transform_);
  pairs.emplace_back(this, &clone);
  for (const auto& component : components_) {
    Component& copy = clone.AddComponent(*component->type_);
    copy.enabled_ = component->enabled_;
    pairs.emplace_back(component.get(), &copy);
  }
  // Children get their own active flag at once. They still sleep, because Create combines it with
  // the state of the parent.
  for (const auto& child : children_) child->CloneTree(&clone, child->active_, pairs);
  return clone;
}

void GameObject::DestroyAfter(float seconds) {
  World::Instance().doomed_objects_.push_back({this, Time::Now() + seconds});
}

void GameObject::DestroyChildren() {
  // Destroy only queues the child, so children_ does not change during the loop.
  for (const auto& child : children_) child->Destroy();
}

std::string GameObject::Path() const { return parent() ? parent()->Path() + '/' + name_ : name_; }

void GameObject::SetActive(bool active) {
  if (active != std::exchange(active_, active)) RefreshActivity();
}

void GameObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Read once, before any hook can change it, so that all the gathered components are created. The
  // check for routines below reads the current state instead.
  const bool activated = active_in_hierarchy_;
  for (Component* component : affected) {
    if (activated) component->Create();
    if (!component->object_->active_in_hierarchy_) component->StopAllRoutines();
    // Must follow Create, because a component that has not been created never counts as live.
    component->UpdateLiveness();
  }
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = active_ && (!parent_ || parent_->active_in_hierarchy_);
  // An unchanged flag ends the descent, as nothing below can change either. When a parent wakes, a
  // child with active_ false stays asleep together with its whole subtree.
  if (active == std::exchange(active_in_hierarchy_, active)) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void GameObject::SetParent(GameObject* parent, KeepWorldPose keep) {
  if (!parent) parent = &scene_->top();
  if (parent->IsInside(*this)) {
    LOG_ERROR("{} cannot be moved into itself", Path());
    return;
  }
  // The world pose depends on the old parents, so it is read before the object leaves them.
  const Vec3 position = transform_.WorldPosition();
  const Quat rotation = transform_.WorldRotation();
  const Vec3 scale = transform_.WorldScale();

  // `self` owns this object while it is in no list; dropping it here would delete the object in
  // the middle of the call. Detach also needs the old parent_, so that is replaced afterwards.
  std::unique_ptr<GameObject> self = Detach();
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  if (scene_ != parent->scene_) VisitTree([&](GameObject& object) { object.scene_ = parent->scene_; });
  transform_.Invalidate();

  if (keep == KeepWorldPose::Yes) {
    const Vec3 parent_scale = parent->transform_.WorldScale();
    transform_.SetWorldPosition(position);
    transform_.SetWorldRotation(rotation);
    // Axes on which the parent's scale is 0 are divided by 1 instead. A world scale of (2, 2, 2)
    // under a parent scale of (4, 0, 1) becomes (0.5, 2, 2).
    transform_.SetScale(scale / glm::mix(parent_scale, Vec3(1), glm::equal(parent_scale, Vec3(0))));
  }
  // The new parent may differ in activity from the old one. Hooks run last, when place, scene and
  // pose are settled.
  RefreshActivity();
}

std::unique_ptr<GameObject> GameObject::Detach() {
  // Needs a parent_, and leaves it set, which SetSiblingIndex relies on to put the object back.
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

bool GameObject::IsInside(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  std::unique_ptr<GameObject> self = Detach();
  auto& siblings = parent_->children_;
  // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
  // SetAsLastSibling passes 3 there, which is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

GameObject* GameObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // The first child with a matching name decides. If the rest of the path is not below it, later
    // siblings of the same name are not tried.
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view name) const {
  return FindNearest([&](const GameObject& object) { return object.name_ == name; });
}

GameObject* GameObject::FindNearest(const std::function<bool(GameObject&)>& matches) const {
  std::vector<const GameObject*> parents{this};
  // Goes by index because the list grows while it is walked. Children join at the end, so nearer
  // levels are tested first, and this object itself is not tested.
  for (std::size_t next = 0; next < parents.size(); ++next) {
    for (const auto& child : parents[next]->children_) {
      if (matches(*child)) return child.get();
      parents.push_back(child.get());
    }
  }
  return nullptr;
}

void GameObject::VisitTree(const std::function<void(GameObject&)>& visit, IncludeInactive inactive) {
  if (inactive == IncludeInactive::No && !active_in_hierarchy_) return;
  visit(*this);
  // By index: the visitor may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitTree(visit, inactive);
}

Component& GameObject::AddComponent(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  // Both pointers must be set before the hooks below, which may use the object and the type.
  component.object_ = this;
  component.type_ = &type;
  World::Instance().Enrol(component);
  if (active_in_hierarchy_) {
    component.Create();
    component.UpdateLiveness();
  }
  return component;
}

void GameObject::DestroyNow() {
  // The tree goes to sleep first, so that components are disabled throughout it before the first
  // OnDestroy runs.
  SetActive(false);
  for (Component* component : GetComponentsInChildren<Component>()) component->End();
  // Only now, so that the hooks above could still reach the whole tree, and the destructors reach none of it.
  VisitTree([](GameObject& object) {
    object.ExpireHandles();
    for (const auto& component : object.components_) component->ExpireHandles();
  });
  // The returned owner is dropped at once, which deletes this object. Nothing may use its members
  // after this line.
  if (parent_) Detach();
}

void GameObject::RemoveComponent(Component& component) {
  component.End();
  component.ExpireHandles();
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace hexwatch
