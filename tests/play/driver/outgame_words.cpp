// Opening the screens around Home by name, as Home does: "open Mail over", "open Announce over ANNOUNCE_ID=3",
// "open Setting". An overlay is added over whatever is open, and a full scene replaces everything.

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/scene/game_object.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "framework/web/webview_base.h"
#include "net/connect_manager.h"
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
  // The stage selection loads an event's pictures before it opens the exchange.
  if (name == scene_name::kExchange && params.Has("EVENT_ID")) {
    MasterDataManager::LoadEventExchangeTopImage(params.GetInt("EVENT_ID"));
    MasterDataManager::LoadEventExchangeTokenIcon(params.GetInt("EVENT_ID"));
    AwaitTransfers(play);
    ConnectManager::ClearDownloadProgress();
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

std::string Hundredths(float value) { return std::to_string(static_cast<int>(value * 100 + 0.5f)); }

// The volume that the settings hold, in hundredths: "volume music", "volume effects", "volume voice". With "playing"
// first, the one that music or effects play at now.
std::function<std::string()> VolumeOf(Words& words) {
  const bool playing = words.TakeIf("playing");
  const std::string kind = words.Take();
  if (kind != "music" && kind != "effects" && kind != "voice") throw ScriptFailure("no volume " + kind);
  return [=] {
    const UserSettingData& settings = UserDataManager::GetSettingData();
    if (kind == "music") return Hundredths(playing ? SAudio::GetBGMVolume() : settings.bgm_volume);
    if (kind == "effects") return Hundredths(playing ? SAudio::GetSEVolume() : settings.se_volume);
    return Hundredths(settings.voice_volume);
  };
}

// "page SCENE", "read_log ID" (the revision of the announcement that the player has read), "volume ..." and
// "language".
void AddOutgameWords(Vocabulary& vocabulary) {
  vocabulary.commands["open"] = OpenScene;
  vocabulary.values["page"] = [](Words& words) { return [scene = words.Take()] { return PageOf(scene); }; };
  vocabulary.values["volume"] = VolumeOf;
  vocabulary.values["language"] = [](Words&) {
    return [] { return std::string(EnumName(UserDataManager::GetSettingData().language)); };
  };
  vocabulary.values["read_log"] = [](Words& words) {
    return [id = words.TakeInteger()] {
      const auto& log = UserDataManager::GetAnnounceLog();
      const auto found = log.find(id);
      return found != log.end() ? found->second : std::string();
    };
  };
}

}  // namespace hexwatch::play
