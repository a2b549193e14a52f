// The loaded scenes, and the hooks of everything in them. Scenes load beside each other from the layouts
// "scenes/NAME"; loads and unloads take effect at the end of a step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hexwatch {

class Scene : public Trackable {
 public:
  explicit Scene(std::string name);

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return top_->children(); }
  // The hidden object above the roots. Use it as the parent to make a root in this scene, or to search the scene.
  GameObject& top() const { return *top_; }

 private:
  std::string name_;
  std::unique_ptr<GameObject> top_;
};

// A load or an unload under way.
class SceneOperation {
 public:
  // Where a load stays until its activation is allowed.
  static constexpr float kReadyProgress = 0.9f;

  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ >= 1; }
  void AllowActivation() { held_ = false; }

 private:
  friend class World;

  std::string scene_name_;
  bool unloads_ = false;
  bool held_ = false;
  float progress_ = 0;
};

enum class Activation { Automatic, Held };

class World {
 public:
  static World& Instance() { return Shared<World>(); }

  static bool HasScene(std::string_view name);
  // Null when the build has no such scene.
  std::shared_ptr<SceneOperation> LoadSceneAsync(std::string name, Activation activation = Activation::Automatic);
  // Null when the scene is not loaded.
  std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string name);
  // At once, for the first scene and for tests.
  Scene* LoadScene(std::string name);

  // In the order of their activation.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* FindScene(std::string_view name) const;
  // Where objects without a parent are made. Until one is chosen, and after that is unloaded, it is the first scene;
  // while there is no scene at all, a nameless one.
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { active_scene_ = &scene; }

  // Searches all scenes. The search by name includes inactive objects; the searches by tag and type do not.
  GameObject* Find(std::string_view name);
  GameObject* FindWithTag(std::string_view tag);
  std::vector<GameObject*> FindAllWithTag(std::string_view tag);
  template <class T>
  T* FindComponent() {
    T* found = nullptr;
    VisitObjects([&](GameObject& object) { found = found ? found : object.GetComponent<T>(); }, IncludeInactive::No);
    return found;
  }
  // Scene by scene, in layout order.
  void VisitObjects(const std::function<void(GameObject&)>& visit, IncludeInactive inactive);

  // The world's phases of a step, in their order. Engine::Step runs them.
  void RunStartHooks();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void DestroyDoomed();
  void AdvanceSceneOperations();

  // Destroys every object now, the newest scene first.
  void Clear();

 private:
  friend class Component;
  friend class GameObject;

  struct DoomedObject {
    Handle<GameObject> object;
    double due;
  };

  using ComponentList = std::vector<Handle<Component>>;

  static void RunHook(ComponentList& components, void (Component::*hook)());

  void Enrol(Component& component);
  void Advance(SceneOperation& operation);
  void Unload(Scene& scene);

  Scene nameless_scene_{""};
  std::vector<std::unique_ptr<Scene>> scenes_;
  Handle<Scene> active_scene_;
  std::vector<std::shared_ptr<SceneOperation>> operations_;

  std::uint64_t components_made_ = 0;
  ComponentList starting_;
  ComponentList fixed_updating_;
  ComponentList updating_;
  ComponentList late_updating_;
  ComponentList doomed_components_;
  std::vector<DoomedObject> doomed_objects_;
};

}  // namespace hexwatch
