// The component on every scene's top object. It turns the engine's hooks into a scene's life:
//
//   awakeScene, startScene   once each; the panels may not exist yet, and the parameters have not arrived
//   readyScene               once a step until it answers true
//   updateScene              once a step from then on, until the scene is told to end
//   endScene                 once a step from then on, while no asset loads, until it answers true
//   destroyScene             once; after it no hook runs and the scene is unloaded
//
// It also starts the scene's music. During a fatal error only "Common" and "WebView" are readied and updated.
// scenes/outgame/disclaimer_scene.h is a small, complete example.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/params.h"
#include "framework/scene/scene_names.h"

namespace hexwatch {

class SceneBase : public Component {
 public:
  const std::string& GetName() const { return name(); }
  bool IsReadied() const { return readied_flag_; }
  bool IsEnding() const { return end_flag_; }
  bool IsEnded() const { return ended_flag_; }
  // Only runs the end hooks; SceneManager::EndScene also unloads.
  void End() { end_flag_ = true; }

  // Starts the scene's music, loading it if need be, and calls `callback` when it begins. Once the name is known, as
  // after an overlay that played its own, it only switches back to that track, looping.
  virtual void PlayBGM(bool loop = true, Callback callback = {});

  // Both are there from the first readyScene on. The name stays empty for a scene that was added.
  Params recv_param;
  std::string before_change_scene_name;

 protected:
  // A scene that answers false leaves the music alone when it starts and ends.
  virtual bool isControlBGM() { return true; }
  // The empty name fades the music out.
  virtual std::string getBgmName() { return {}; }

  virtual void awakeScene() {}
  virtual void startScene() {}
  virtual bool readyScene() { return true; }
  virtual void updateScene() {}
  virtual void fixedUpdateScene() {}
  virtual bool endScene() { return true; }
  virtual void destroyScene() {}

  // Whether every panel on an active object of this scene is ready.
  bool ArePanelsReady() const;
  // Fades out and changes to `next_scene_name`. The scene's endScene should wait for FadeManager::IsOff.
  void FadeToScene(std::string next_scene_name, Params send_param = {});
  // Ends and unloads this scene, as an overlay does when it is closed.
  void CloseScene();

  std::string current_bgm_name;

 private:
  void OnCreate() final;
  void OnStart() final;
  void OnFixedUpdate() final;
  void OnUpdate() final;
  void OnLateUpdate() final;

  Routine StartMusic(bool loop, Callback callback);
  void EndMusic();

  RoutineHandle music_routine_;
  // Set while the music is starting, and for good if it started at once. Such a scene takes its music with it.
  bool holds_music_ = false;
  bool readied_flag_ = false;
  bool end_flag_ = false;
  bool ended_flag_ = false;
};

// A scene that keeps every default: the starting point for a new one.
class TemplateScene : public SceneBase {};

// A component that a scene may carry for its tools; it does nothing when created and has no other behaviour.
class SystemManager : public Component {
 protected:
  void OnCreate() override {}
};

}  // namespace hexwatch
