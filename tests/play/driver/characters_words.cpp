// Opening the character list and the enhancement screen straight away, as Home, the party editor and the gacha do.
//
//   characters list [party N] [edit] [back SCENE] [target UNIT] [select UNIT] [ticket ITEM]   (or normal, select ...)
//   enhance UNIT [among UNIT ...]
//   and the value `party N`, as the game holds it
#include <string>

#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

void Await(Playthrough& play, auto holds, std::string_view otherwise) {
  play.StepUntilClear([&] { return std::string(holds() ? "" : otherwise); });
}

// "3011,6008"
std::string Listed(const std::vector<UnitID>& units) {
  std::string listed;
  for (const UnitID unit : units) listed += (listed.empty() ? "" : ",") + std::to_string(static_cast<int>(unit));
  return listed;
}

void OpenFresh(Playthrough& play, const std::string& scene, Params params) {
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  FadeManager::Off();
  for (const std::string& open : SceneManager::getAllSceneDuringStartup()) {
    if (open != scene_name::kCommon) SceneManager::EndScene(open);
  }
  Await(
      play, [] { return SceneManager::getAllSceneDuringStartup().size() == 1; }, "the open scenes have not ended");
  SceneManager::AddScene(scene, std::move(params));
  Await(
      play, [&] { return SceneManager::GetActiveSceneName() == scene; }, "the scene has not opened");
}

void OpenList(Playthrough& play, Words& words) {
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  CommonScene& common = Common();
  Params params{{"mode", words.Take()}};
  common.keepData.SelectedPartyID = 1;
  common.keepSceneBackData.character_list_back_scene_name = scene_name::kHome;
  common.keep_character_list_target_character_id = -1;
  common.keep_character_list_select_character_id = 0;
  while (!words.empty()) {
    const std::string word = words.Take();
    if (word == "party") {
      common.keepData.SelectedPartyID = words.TakeInteger();
    } else if (word == "edit") {
      // As the party editor leaves it: the stored parties, being edited.
      std::array<std::vector<UnitID>, HandOver::kPartyCount> parties;
      std::array<std::string, HandOver::kPartyCount> names;
      for (int party = 1; party <= HandOver::kPartyCount; ++party) {
        parties[party - 1] = UserDataManager::GetParty(party);
        names[party - 1] = UserDataManager::GetPartyName(party);
      }
      common.EditPartyList = parties;
      common.EditPartyNameList = names;
      params.Set("EditParty", "true");
    } else if (word == "back") {
      common.keepSceneBackData.character_list_back_scene_name = words.Take();
    } else if (word == "target") {
      common.keep_character_list_target_character_id = words.TakeInteger();
    } else if (word == "select") {
      common.keep_character_list_select_character_id = words.TakeInteger();
    } else if (word == "ticket") {
      params.Set("ItemID", words.TakeInteger());
    } else {
      throw ScriptFailure("characters does not know '" + word + "'");
    }
  }
  OpenFresh(play, scene_name::kCharacterList, params);
}

void OpenEnhance(Playthrough& play, Words& words) {
  // The start-up load comes first, so that the units are there to be looked up.
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  const int unit = words.TakeInteger();
  std::vector<UnitID> units;
  if (words.TakeIf("among")) {
    while (!words.empty()) units.push_back(UnitID{words.TakeInteger()});
  } else {
    units = UserDataManager::GetCharacterPossessionArray();
  }
  Common().set_keep_character_list_select_unit_id(UnitID{unit});
  Common().set_keep_use_unit_id_array(units);
  OpenFresh(play, scene_name::kCharacterEnhance, {{"character_list_mode", "list"}});
}

}  // namespace

void AddCharactersWords(Vocabulary& vocabulary) {
  vocabulary.commands["characters"] = OpenList;
  vocabulary.commands["enhance"] = OpenEnhance;
  vocabulary.values["party"] = [](Words& words) {
    return [party = words.TakeInteger()] { return Listed(UserDataManager::GetParty(party)); };
  };
}

}  // namespace hexwatch::play
