// The stage information panel, which no scene of the game opens: "stage_info CHAPTER" shows it over the scene on top,
// and "stage_info off" takes it away again.

#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/scene_names.h"
#include "play/driver/vocabulary.h"
#include "scenes/outgame/select_stage/ui_stage_info.h"

namespace hexwatch::play {
namespace {

// The scene loaded last, other than "Common": the one that a panel of its own would lie in. The engine's active scene
// is not always that one: once a scene added over another has ended, as the result of a skipped battle does, it is
// "Common" until another scene is made active, and a panel placed there has no canvas that fits it to the screen.
SceneBase* TopScene() {
  const auto& scenes = World::Instance().scenes();
  for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
    if ((*scene)->name() == scene_name::kCommon) continue;
    if (SceneBase* base = SceneManager::GetSceneBase((*scene)->name())) return base;
  }
  return nullptr;
}

void ShowStageInfo(Playthrough& play, Words& words) {
  play.EnsureStarted();
  SceneBase* scene = TopScene();
  if (!scene) throw ScriptFailure("no scene is open");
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
