// The queue through which scenes are changed, added and ended. The common scene steps it once a step, and each request
// then takes at most one step of its own. In a change the old scene has ended and is unloaded before the new one loads.
// A new scene has its parameters before its first readyScene, and becomes the active scene once that answers true.
//
// A request for a scene that the build lacks is logged and dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instances.h"
#include "framework/params.h"
#include "framework/scene/scene_names.h"

namespace hexwatch {

class SceneBase;
class SceneOperation;

// One request in the queue.
struct SceneParam {
  enum class ProcessType { Change, Add, Destroy };

  // A change goes from AwaitEnd to AwaitReady; an add begins at StartLoad; an end finishes after AwaitUnload.
  // The add of a restart begins at AwaitTurn, which waits for every request before it.
  enum class Step { AwaitEnd, AwaitUnload, StartLoad, AwaitLoad, AwaitScene, AwaitReady, AwaitTurn, Finished = 999 };

  ProcessType Process_type = ProcessType::Change;
  Step Process_seq = Step::Finished;
  std::string leaving_scene_name;   // Empty for an add.
  std::string arriving_scene_name;  // Empty for an end.
  Params Delivery_params;
  std::shared_ptr<SceneOperation> Async_operation;
  Handle<SceneBase> awaited_scene;
};

class SceneManager {
 public:
  static SceneManager& Instance() { return Shared<SceneManager>(); }

  static void Initialize() { Release(); }
  static void Update();
  static void Release();

  static void ChangeScene(std::string call_scene_name, std::string next_scene_name, Params send_param = {});
  static void AddScene(std::string add_scene_name, Params send_param = {});
  static void EndScene(std::string end_scene_name);

  // Null unless the scene is loaded.
  static SceneBase* GetSceneBase(std::string_view scene_name);
  static bool ContainsScene(std::string_view scene_name);
  static const std::string& GetActiveSceneName();
  // Whether the scene is loaded, or a request in the queue names it. So it is true from the moment of AddScene until
  // the scene has gone again, and `co_await WaitWhile(...)` on it waits for an overlay to close.
  static bool IsActiveScene(std::string_view scene_name);
  static std::vector<std::string> getAllSceneDuringStartup();

  // The restart after a fatal error: ends every scene but "Common" behind a closed fade, then adds the first one again.
  static void StartOver();

 private:
  void UpdateSceneProcess();

  std::vector<SceneParam> scene_param_list_;
};

}  // namespace hexwatch
