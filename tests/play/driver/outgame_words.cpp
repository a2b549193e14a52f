// The exchange, as the stage selection opens it, and what the screens around Home show.

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/web/page_view.h"
#include "framework/localized_text.h"
#include "framework/s_audio.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "framework/web/webview_base.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

// "exchange EVENT_ID": loads the event's pictures as the stage selection does, and adds the exchange over the active
// scene, which it names as the one to change to Home.
void OpenExchange(Playthrough& play, Words& words) {
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  const int event_id = words.TakeInteger();
  MasterDataManager::LoadEventExchangeTopImage(event_id);
  MasterDataManager::LoadEventExchangeTokenIcon(event_id);
  AwaitTransfers(play);
  ConnectManager::ClearDownloadProgress();
  SceneManager::AddScene(scene_name::kExchange,
                         {{"EVENT_ID", event_id}, {"EXE_SCENE", SceneManager::GetActiveSceneName()}});
  play.StepUntilClear([] {
    return std::string(SceneManager::GetActiveSceneName() == scene_name::kExchange ? ""
                                                                                   : "the exchange has not opened");
  });
}

// The address of the page that a scene shows inside itself; empty when it shows none.
std::string PageOf(const std::string& scene_name) {
  SceneBase* scene = SceneManager::GetSceneBase(scene_name);
  WebviewBase* view = scene ? scene->object().GetComponentInChildren<WebviewBase>() : nullptr;
  return view ? view->Url : "";
}

// "page:WORD": the middle of the first place where a page on the screen shows that word, as "Pay" of its link "Pay
// now". Where that lies depends on the screen's shape, as the page flows in the view that the shape leaves it.
Vec2 PagePlace(const std::string& word) {
  std::optional<Vec2> found;
  World::Instance().VisitObjects(
      [&](GameObject& object) {
        const PageView* view = object.GetComponent<PageView>();
        const Canvas* canvas = view && view->IsActiveAndEnabled() ? Canvas::Of(object) : nullptr;
        const std::optional<Vec2> local = canvas && !found ? view->FindWord(word) : std::nullopt;
        if (local) found = canvas->WorldToScreen(view->transform().LocalToWorld({*local, 0}));
      },
      IncludeInactive::No);
  if (!found) throw ScriptFailure(fmt::format("no page on the screen shows \"{}\"", word));
  return *found;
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

}  // namespace

// "exchange EVENT_ID", "page SCENE", the place "page:WORD", "read_log ID" (the revision of the announcement that the
// player has read), "volume ..." and "language".
void AddOutgameWords(Vocabulary& vocabulary) {
  vocabulary.commands["exchange"] = OpenExchange;
  vocabulary.values["page"] = [](Words& words) { return [scene = words.Take()] { return PageOf(scene); }; };
  vocabulary.places["page"] = PagePlace;
  vocabulary.values["volume"] = VolumeOf;
  vocabulary.values["language"] = [](Words&) {
    return [] { return std::string(EnumName(UserDataManager::GetSettingData().language)); };
  };
  vocabulary.values["ui"] = [](Words& words) {
    const int number = words.TakeInteger();
    std::vector<std::string> arguments;
    while (!words.empty() && arguments.size() < 2) arguments.push_back(words.Take());
    return [number, arguments] {
      std::string text = arguments.empty()       ? UiText(number)
                         : arguments.size() == 1 ? UiText(number, arguments[0])
                                                 : UiText(number, arguments[0], arguments[1]);
      if (text.empty()) throw ScriptFailure(fmt::format("the game has no text {}", number));
      return text;
    };
  };
  vocabulary.values["field"] = [](Words& words) {
    return [id = words.TakeInteger()] {
      std::string name = LocalizedText(EnumLocalize::Category::STORY_FIELD, id);
      if (name.empty()) throw ScriptFailure(fmt::format("there is no field {}", id));
      return name;
    };
  };
  vocabulary.values["unit"] = [](Words& words) {
    return [id = words.TakeInteger()] {
      using enum EnumLocalize::Category;
      std::string name = LocalizedText(CHARACTER, EnumLocalize::Number(id, EnumLocalize::CharacterType::NAME));
      if (name.empty()) throw ScriptFailure(fmt::format("there is no unit {}", id));
      return name;
    };
  };
  vocabulary.values["item"] = [](Words& words) {
    return [id = words.TakeInteger()] {
      const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(id);
      if (!item) throw ScriptFailure(fmt::format("there is no item {}", id));
      return item->Name();
    };
  };
  vocabulary.values["announcement"] = [](Words& words) {
    return [id = words.TakeInteger()] {
      const auto& rows = MasterDataManager::GetAnnounceMaster();
      const auto row = std::ranges::find(rows, id, &ApiResponseMasterAnnounce::id);
      if (row == rows.end()) throw ScriptFailure(fmt::format("there is no announcement {}", id));
      const std::string language = LanguageCode(UserDataManager::GetSettingData().language);
      return language == "ja" ? row->title_ja : language == "zh" ? row->title_zh : row->title_en;
    };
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
