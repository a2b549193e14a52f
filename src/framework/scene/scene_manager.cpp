/*
 * Runs scene requests as small state machines in one shared list. The public calls check and queue
 * a request, and TellToEnd starts the ending of the old scene at once. Each Update then gives
 * every queued request one call to TakeStep, whose helpers return the step to be in next. Requests
 * advance side by side, except one at AwaitTurn, which stays put until it heads the list.
 * IsActiveScene reads the same list, so a queued request counts as much as a loaded scene.
 */
#include "framework/scene/scene_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

using ProcessType = SceneParam::ProcessType;
using Step = SceneParam::Step;

bool IsInBuild(std::string_view scene_name) {
  if (World::HasScene(scene_name)) return true;
  LOG_ERROR("There is no scene '{}'", scene_name);
  return false;
}

// Answers whether there is such a scene.
bool TellToEnd(SceneParam& request) {
  // Kept in the request so that AwaitEnd can poll the scene. If there is no such scene, a change
  // goes straight to loading and an end is finished at once.
  request.awaited_scene = SceneManager::GetSceneBase(request.leaving_scene_name);
  if (request.awaited_scene) request.awaited_scene->End();
  return request.awaited_scene;
}

// Each of these answers the step that the request is at afterwards.

Step StartLoad(SceneParam& request) {
  // Activation is held back, so the load stops short of completion until AwaitLoad allows it.
  request.Async_operation = World::Instance().LoadSceneAsync(request.arriving_scene_name, Activation::Held);
  return Step::AwaitLoad;
}

Step AwaitEnd(SceneParam& request) {
  // Another request may already have unloaded the scene.
  if (request.awaited_scene) {
    if (!request.awaited_scene->IsEnded()) return Step::AwaitEnd;
    request.Async_operation = World::Instance().UnloadSceneAsync(request.leaving_scene_name);
  }
  return Step::AwaitUnload;
}

Step AwaitUnload(SceneParam& request) {
  // There is no operation if the scene was already gone when AwaitEnd looked, and then there is
  // nothing to wait for.
  if (request.Async_operation && !request.Async_operation->IsDone()) return Step::AwaitUnload;
  // A change starts loading in the same step in which its unload is done, and the load replaces
  // the unload in Async_operation.
  return request.Process_type == ProcessType::Destroy ? Step::Finished : StartLoad(request);
}

Step AwaitLoad(SceneParam& request) {
  if (request.Async_operation->Progress() < SceneOperation::kReadyProgress) return Step::AwaitLoad;
  request.Async_operation->AllowActivation();
  return Step::AwaitScene;
}

Step AwaitScene(SceneParam& request) {
  // The scene's top object may not exist yet right after activation, so it is looked up again in
  // each step until it is found.
  request.awaited_scene = SceneManager::GetSceneBase(request.arriving_scene_name);
  if (!request.awaited_scene) return Step::AwaitScene;
  request.awaited_scene->before_change_scene_name = request.leaving_scene_name;
  request.awaited_scene->recv_param = request.Delivery_params;
  return Step::AwaitReady;
}

Step AwaitReady(SceneParam& request) {
  // A scene may be ended before it ever becomes ready.
  if (!request.awaited_scene) return Step::Finished;
  if (!request.awaited_scene->IsReadied()) return Step::AwaitReady;
  World::Instance().SetActiveScene(request.awaited_scene->object().scene());
  return Step::Finished;
}

Step TakeStep(SceneParam& request, bool is_first) {
  switch (request.Process_seq) {
    case Step::AwaitTurn:
      // Finished requests are erased from the list, so a request comes to the front only when all
      // those queued before it are done.
      return is_first ? StartLoad(request) : Step::AwaitTurn;
    case Step::AwaitEnd:
      return AwaitEnd(request);
    case Step::AwaitUnload:
      return AwaitUnload(request);
    case Step::StartLoad:
      return StartLoad(request);
    case Step::AwaitLoad:
      return AwaitLoad(request);
    case Step::AwaitScene:
      return AwaitScene(request);
    case Step::AwaitReady:
      return AwaitReady(request);
    case Step::Finished:
      break;
  }
  return Step::Finished;
}

}  // namespace

void SceneManager::Update() { Instance().UpdateSceneProcess(); }

void SceneManager::Release() { Instance().scene_param_list_.clear(); }

void SceneManager::UpdateSceneProcess() {
  // At most one finished request is erased per Update. If two finish in the same step, the first
  // goes in the next Update and the second in the one after, and until then IsActiveScene still
  // finds their names.
  const auto finished = std::ranges::find(scene_param_list_, Step::Finished, &SceneParam::Process_seq);
  if (finished != scene_param_list_.end()) scene_param_list_.erase(finished);
  // Nothing called from this loop may add requests or clear the list, because that could
  // invalidate the loop's iterators.
  for (SceneParam& request : scene_param_list_) {
    request.Process_seq = TakeStep(request, &request == &scene_param_list_.front());
  }
}

void SceneManager::ChangeScene(std::string call_scene_name, std::string next_scene_name, Params send_param) {
  // Checked before TellToEnd, so that a wrong name does not end the calling scene with nothing to
  // follow it.
  if (!IsInBuild(next_scene_name)) return;
  SceneParam request{.Process_type = ProcessType::Change,
                     .leaving_scene_name = std::move(call_scene_name),
                     .arriving_scene_name = std::move(next_scene_name),
                     .Delivery_params = std::move(send_param)};
  request.Process_seq = TellToEnd(request) ? Step::AwaitEnd : StartLoad(request);
  Instance().scene_param_list_.push_back(std::move(request));
}

void SceneManager::AddScene(std::string add_scene_name, Params send_param) {
  if (!IsInBuild(add_scene_name)) return;
  Instance().scene_param_list_.push_back({.Process_type = ProcessType::Add,
                                          .Process_seq = Step::StartLoad,
                                          .arriving_scene_name = std::move(add_scene_name),
                                          .Delivery_params = std::move(send_param)});
}

void SceneManager::EndScene(std::string end_scene_name) {
  SceneParam request{.Process_type = ProcessType::Destroy, .leaving_scene_name = std::move(end_scene_name)};
  // Even with no scene to end a request is queued, already finished, and a later Update removes
  // it.
  request.Process_seq = TellToEnd(request) ? Step::AwaitEnd : Step::Finished;
  Instance().scene_param_list_.push_back(std::move(request));
}

SceneBase* SceneManager::GetSceneBase(std::string_view scene_name) {
  const Scene* scene = World::Instance().FindScene(scene_name);
  if (!scene) return nullptr;
  for (const auto& root : scene->roots()) {
    // Both the object's name and its component must fit, so other top-level objects in the scene
    // are passed over.
    auto* base = root->name() == scene_name ? root->GetComponent<SceneBase>() : nullptr;
    if (base) return base;
  }
  return nullptr;
}

bool SceneManager::ContainsScene(std::string_view scene_name) {
  return World::Instance().FindScene(scene_name) != nullptr;
}

const std::string& SceneManager::GetActiveSceneName() { return World::Instance().ActiveScene().name(); }

bool SceneManager::IsActiveScene(std::string_view scene_name) {
  // Adds have an empty leaving name and ends an empty arriving name, so an empty argument would
  // match them.
  if (scene_name.empty()) return false;
  const auto names_it = [&](const SceneParam& request) {
    return request.leaving_scene_name == scene_name || request.arriving_scene_name == scene_name;
  };
  return std::ranges::any_of(Instance().scene_param_list_, names_it) || GetSceneBase(scene_name);
}

std::vector<std::string> SceneManager::getAllSceneDuringStartup() {
  std::vector<std::string> names;
  for (const auto& scene : World::Instance().scenes()) names.push_back(scene->name());
  return names;
}

void SceneManager::StartOver() {
  // What was on its way belongs to the run that failed.
  Release();
  // Off counts as reached at once, so a scene whose endScene waits for the closed fade can end
  // without an animation.
  FadeManager::Off();
  for (const std::string& loaded : getAllSceneDuringStartup()) {
    if (loaded != scene_name::kCommon) EndScene(loaded);
  }
  // The first scene opens the fade, so it waits for the others, which may end only behind a closed one.
  if (const std::string& first = CommonScene::Instance()->FirstSceneName(); !first.empty() && IsInBuild(first)) {
    // With Home and Shop loaded, the list holds their two ends and then this add, which starts to
    // load once both ends have been erased.
    Instance().scene_param_list_.push_back(
        {.Process_type = ProcessType::Add, .Process_seq = Step::AwaitTurn, .arriving_scene_name = first});
  }

  // SceneBase::OnUpdate tests both flags in each step. Left set, they would bring it back here,
  // and the restart just queued would be cleared.
  ConnectManager::SetFatalError(false);
  ConnectManager::SetErrorDialogClose(false);
  ConnectManager::ClearApiConnectList();
  CommonScene::HideConnecting();
}

}  // namespace hexwatch
