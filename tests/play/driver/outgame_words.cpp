// Opening the screens around Home by name, as Home does: "open Mail over", "open Announce over ANNOUNCE_ID=3",
// "open Setting". An overlay is added over whatever is open, and a full scene replaces everything.

#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/scene/game_object.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "framework/web/webview_base.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

void OpenScene(Playthrough& play, Words& words) {
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  const std::string name = words.Take();
  const bool over = words.TakeIf("over");
  Params params;
  while (!words.empty()) {
    const std::string pair = words.Take();
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) throw ScriptFailure("a parameter is KEY=VALUE, not " + pair);
    params.Set(pair.substr(0, equals), pair.substr(equals + 1));
  }
  if (over) {
    FadeManager::On();
  } else {
    CloseScenes(play);
  }
  SceneManager::AddScene(name, std::move(params));
  play.StepUntilClear(
      [&] { return std::string(SceneManager::GetActiveSceneName() == name ? "" : "the scene has not opened"); });
}

}  // namespace

// The address of the page that a scene shows inside itself; empty when it shows none.
std::string PageOf(const std::string& scene_name) {
  SceneBase* scene = SceneManager::GetSceneBase(scene_name);
  WebviewBase* view = scene ? scene->object().GetComponentInChildren<WebviewBase>() : nullptr;
  return view ? view->Url : "";
}

// "page SCENE" and "read_log ID", the day of the announcement's revision that the player has read.
void AddOutgameWords(Vocabulary& vocabulary) {
  vocabulary.commands["open"] = OpenScene;
  vocabulary.values["page"] = [](Words& words) { return [scene = words.Take()] { return PageOf(scene); }; };
  vocabulary.values["read_log"] = [](Words& words) {
    return [id = words.TakeInteger()] {
      const auto& log = UserDataManager::GetAnnounceLog();
      const auto found = log.find(id);
      return found != log.end() ? found->second : std::string();
    };
  };
}

}  // namespace hexwatch::play
