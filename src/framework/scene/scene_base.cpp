/*
 * Drives a scene from the engine's hooks with three flags: readied, told to end, and ended.
 * SceneManager sets the second through End and waits for the third before it unloads the scene.
 * The music runs beside this as a routine, because its clip may have to be loaded first.
 */
#include "framework/scene/scene_base.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/panel/ui_base.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"

namespace hexwatch {

void SceneBase::OnCreate() {
  Resources::ReleaseUnused();
  awakeScene();
}

void SceneBase::OnStart() {
  if (isControlBGM()) PlayBGM();
  startScene();
}

void SceneBase::OnFixedUpdate() {
  if (!end_flag_) fixedUpdateScene();
}

void SceneBase::OnUpdate() {
  if (ended_flag_) return;
  if (ConnectManager::IsFatalError()) {
    if (ConnectManager::IsErrorDialogClose()) SceneManager::StartOver();
    if (GetName() != scene_name::kCommon && GetName() != scene_name::kWebView) return;
  }
  if (!readied_flag_) {
    // A scene that becomes ready here gets its first updateScene in the next step, not in this
    // one.
    readied_flag_ = readyScene();
  } else if (!end_flag_) {
    updateScene();
  }
}

void SceneBase::OnLateUpdate() {
  // The order matters: endScene comes last, so it is not called before the scene is told to end,
  // after it has ended, or while an asset loads.
  if (!end_flag_ || ended_flag_ || ConnectManager::IsAssetConnect() || !endScene()) return;
  destroyScene();
  if (isControlBGM() && holds_music_) EndMusic();
  ended_flag_ = true;
}

bool SceneBase::ArePanelsReady() const {
  // A disabled panel counts as ready, and a scene without panels is ready at once.
  return std::ranges::all_of(object().GetComponentsInChildren<UIBase>(IncludeInactive::No),
                             [](const UIBase* panel) { return panel->IsReadied() || !panel->IsEnabled(); });
}

void SceneBase::FadeToScene(std::string next_scene_name, Params send_param) {
  SceneManager::ChangeScene(GetName(), std::move(next_scene_name), std::move(send_param));
  // A request that was dropped must not leave the screen dark.
  if (end_flag_) FadeManager::Out();
}

void SceneBase::CloseScene() { SceneManager::EndScene(GetName()); }

void SceneBase::PlayBGM(bool loop, Callback callback) {
  LOG_DEBUG("PlayBGM '{}' loop={} callback={}", current_bgm_name, loop, static_cast<bool>(callback));
  if (!current_bgm_name.empty()) return SAudio::FadeOutPlay(current_bgm_name);
  music_routine_ = StartRoutine(StartMusic(loop, std::move(callback)));
  // Must follow StartRoutine. If the music starts at once, StartMusic has already cleared the
  // flag, and this line sets it again.
  holds_music_ = true;
}

// The parameters are taken by value because the routine can be suspended while the clip loads,
// after the caller has returned.
Routine SceneBase::StartMusic(bool loop, Callback callback) {
  current_bgm_name = getBgmName();
  LOG_DEBUG("Start BGM '{}' of {}", current_bgm_name, GetName());
  ResourceManager& resources = ResourceManager::Instance();
  const std::string address = resources.GetAudioBGMFileName(current_bgm_name);
  if (address.empty()) {
    // Folio without music of its own leaves the current track playing while Interact is loaded.
    const bool borrows_music = GetName() == scene_name::kFolio && SceneManager::ContainsScene(scene_name::kInteract);
    if (!borrows_music) SAudio::FadeOutBGM();
    co_return;
  }

  if (!resources.GetAudioSource(address)) {
    resources.LoadAudioSource(address);
    co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  }
  ConnectManager::ClearDownloadProgress();
  SAudio::FadeOutPlay(current_bgm_name, loop, callback);
  holds_music_ = false;
}

void SceneBase::EndMusic() {
  if (!current_bgm_name.empty()) {
    SAudio::StopBGM();
    ResourceManager& resources = ResourceManager::Instance();
    // The address is looked up from current_bgm_name again, so that name must not change between
    // starting and ending the music.
    resources.ReleaseAudioSource(resources.GetAudioBGMFileName(current_bgm_name));
  }
  StopRoutine(music_routine_);
  holds_music_ = false;
}

}  // namespace hexwatch
