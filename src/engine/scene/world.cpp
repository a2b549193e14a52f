/*
 * Holds the loaded scenes and runs the phases of component life: start, the updates and
 * destruction. Enrol sorts new components into update lists by the hooks their type has, and
 * RunHook passes over those that are not live or have not started. Scene operations are only
 * queued when asked for, and AdvanceSceneOperations carries them out. Hooks may make or destroy
 * things at any point, so the loops here go by index or work on a list that was swapped out or
 * copied.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/layout.h"

namespace hexwatch {
namespace {

std::string SceneLayoutPath(std::string_view name) { return std::string("scenes/").append(name); }

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), top_(new GameObject("", *this)) {}

bool World::HasScene(std::string_view name) { return LayoutExists(SceneLayoutPath(name)); }

std::shared_ptr<SceneOperation> World::LoadSceneAsync(std::string name, Activation activation) {
  if (!HasScene(name)) return nullptr;
  auto operation = operations_.emplace_back(std::make_shared<SceneOperation>());
  operation->scene_name_ = std::move(name);
  operation->held_ = activation == Activation::Held;
  return operation;
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(std::string name) {
  if (!FindScene(name)) return nullptr;
  auto operation = operations_.emplace_back(std::make_shared<SceneOperation>());
  operation->scene_name_ = std::move(name);
  operation->unloads_ = true;
  return operation;
}

// The scene is listed before its layout is built, so creation hooks can already find it. The
// reference is to the scene on the heap and stays valid if `scenes_` grows meanwhile. Loading a
// name twice gives two scenes, of which FindScene returns the first.
Scene* World::LoadScene(std::string name) {
  if (!HasScene(name)) return nullptr;
  Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(std::move(name)));
  InstantiateLayout(SceneLayoutPath(scene.name()), &scene.top());
  return &scene;
}

Scene* World::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Scene::name);
  return found == scenes_.end() ? nullptr : found->get();
}

// Falls back to the scene loaded first, and to the nameless one when none is loaded.
Scene& World::ActiveScene() {
  if (active_scene_) return *active_scene_;
  return scenes_.empty() ? nameless_scene_ : *scenes_.front();
}

GameObject* World::Find(std::string_view name) {
  GameObject* found = nameless_scene_.top().Find(name);
  for (const auto& scene : scenes_) {
    if (!found) found = scene->top().Find(name);
  }
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) {
  const std::vector<GameObject*> all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  const auto collect = [&](GameObject& object) {
    if (object.tag() == tag) found.push_back(&object);
  };
  VisitObjects(collect, IncludeInactive::No);
  return found;
}

void World::VisitObjects(const std::function<void(GameObject&)>& visit, IncludeInactive inactive) {
  const auto visit_scene = [&](const Scene& scene) {
    // The size is read anew each time, so root objects that a visit adds at the end are visited
    // too.
    for (std::size_t i = 0; i < scene.roots().size(); ++i) scene.roots()[i]->VisitTree(visit, inactive);
  };
  visit_scene(nameless_scene_);
  for (const auto& scene : scenes_) visit_scene(*scene);
}

void World::Enrol(Component& component) {
  // Serials only grow, so they record the order of creation, which RunStartHooks sorts by.
  component.serial_ = ++components_made_;
  if (component.type_->has_fixed_update) fixed_updating_.emplace_back(&component);
  if (component.type_->has_update) updating_.emplace_back(&component);
  if (component.type_->has_late_update) late_updating_.emplace_back(&component);
}

void World::RunStartHooks() {
  // What a start hook makes or activates starts in the same phase.
  while (!starting_.empty()) {
    ComponentList batch = std::exchange(starting_, {});
    // Must come before the sort, which reads the serial through each handle.
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, [](const Handle<Component>& component) { return component->serial_; });
    for (Component* component : batch) {
      // A component may be listed more than once but starts only once. One that is not live keeps
      // `started_` unset, so it can still start later.
      if (component->live_ && !std::exchange(component->started_, true)) component->OnStart();
    }
  }
}

void World::RunFixedUpdates() { RunHook(fixed_updating_, &Component::OnFixedUpdate); }
void World::RunUpdates() { RunHook(updating_, &Component::OnUpdate); }
void World::RunLateUpdates() { RunHook(late_updating_, &Component::OnLateUpdate); }

void World::RunHook(ComponentList& components, void (Component::*hook)()) {
  std::erase(components, nullptr);
  // By index: a hook may make components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i];
    // A handle may become null during the loop; it stays in the list until the next run, so the
    // indices hold. Components made by a hook are reached too, but wait until they have started.
    if (component && component->live_ && component->started_) (component->*hook)();
  }
}

void World::DestroyDoomed() {
  // What a destruction hook destroys goes in the same phase.
  do {
    for (std::size_t i = 0; i < doomed_objects_.size(); ++i) {
      // A copy, since destroying an object may doom others and move the array. Objects that are
      // not due yet stay in the list for a later call.
      const auto [object, due] = doomed_objects_[i];
      if (object && due <= Time::Now()) object->DestroyNow();
    }
    std::erase_if(doomed_objects_, [](const DoomedObject& doomed) { return !doomed.object; });
    // The only way out: removing components may doom more objects, so after a batch of them the
    // objects get another round.
    if (doomed_components_.empty()) return;
    for (Component* component : std::exchange(doomed_components_, {})) {
      if (component) component->object_->RemoveComponent(*component);
    }
  } while (true);
}

void World::AdvanceSceneOperations() {
  // Loading runs creation hooks, which may queue further operations. Those go to the real list and
  // wait for the next call.
  for (const auto& operation : std::vector(operations_)) Advance(*operation);
  std::erase_if(operations_, [](const auto& operation) { return operation->IsDone(); });
}

void World::Advance(SceneOperation& operation) {
  if (operation.unloads_) {
    // The scene may have gone since the request; the operation then still completes.
    if (Scene* scene = FindScene(operation.scene_name_)) Unload(*scene);
  } else if (operation.held_) {
    // A held operation comes through here on every call, and loads on the first one after `held_`
    // is cleared.
    PreloadLayout(SceneLayoutPath(operation.scene_name_));
    operation.progress_ = SceneOperation::kReadyProgress;
    return;
  } else {
    LoadScene(operation.scene_name_);
  }
  operation.progress_ = 1;
}

// The objects go while the scene is still listed, so destruction hooks can find it. The scene is
// matched by address because names may repeat, and `scene` dangles afterwards.
void World::Unload(Scene& scene) {
  scene.top().DestroyNow();
  std::erase_if(scenes_, [&](const auto& loaded) { return loaded.get() == &scene; });
}

// Pending operations are dropped first and never complete. Scenes then go newest first, and both
// loops run until nothing is left, including what destruction hooks add.
void World::Clear() {
  operations_.clear();
  while (!scenes_.empty()) Unload(*scenes_.back());
  while (!nameless_scene_.roots().empty()) nameless_scene_.roots().back()->DestroyNow();
}

}  // namespace hexwatch
