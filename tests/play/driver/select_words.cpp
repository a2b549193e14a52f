// The stage information panel, which no scene of the game opens: "stage_info CHAPTER" shows it over the active scene,
// and "stage_info off" takes it away again.

#include "engine/scene/layout.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "play/driver/vocabulary.h"
#include "scenes/outgame/select_stage/ui_stage_info.h"

namespace hexwatch::play {
namespace {

void ShowStageInfo(Playthrough& play, Words& words) {
  play.EnsureStarted();
  SceneBase* scene = SceneManager::GetSceneBase(SceneManager::GetActiveSceneName());
  if (!scene) throw ScriptFailure("no scene is active");
  if (words.TakeIf("off")) {
    for (UIStageInfo* shown : scene->object().GetComponentsInChildren<UIStageInfo>()) shown->object().Destroy();
    play.Step(1);
    return;
  }
  const int chapter = words.TakeInteger();
  GameObject* panel = InstantiateLayout("select_stage/stage_info", &scene->object());
  auto* info = panel ? panel->GetComponent<UIStageInfo>() : nullptr;
  if (!info) throw ScriptFailure("there is no stage information panel");
  play.Step(2);
  info->Init(chapter);
  info->Show();
}

}  // namespace

void AddSelectWords(Vocabulary& vocabulary) { vocabulary.commands["stage_info"] = ShowStageInfo; }

}  // namespace hexwatch::play
