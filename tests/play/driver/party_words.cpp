// Opening the party screen as the stage selection and Home open it, and reading the parties that it edits.

#include "engine/scene/layout.h"
#include "framework/common/common_scene.h"
#include "framework/scene/scene_manager.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"
#include "scenes/characters/shared/ui_simple_item_info.h"

namespace hexwatch::play {
namespace {

// "open_party CHAPTER [party N] [guests N] [challenge] [stage NAME] [label TEXT]" comes from the stage selection: the
// guest party is the chapter's own unless a party or other guests are named; "stage" puts another stage into the
// chapter, and "label" keeps a scenario to play before the battle. "open_party again" comes back as from the character
// list, with every record as it is. "open_party home" edits only.
void OpenParty(Playthrough& play, Words& words) {
  CommonScene* common = nullptr;
  if (words.TakeIf("again")) {
    CloseScenes(play);
    SceneManager::AddScene(scene_name::kParty);
  } else if (words.TakeIf("home")) {
    play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
    CloseScenes(play);
    common = &Common();
    common->ClearBattleCompanions();
    common->keepData = {};
    common->keepSceneBackData.party_scene_back_scene_name = scene_name::kHome;
  } else {
    StoryChapterData chapter = TakeChapter(play, words);
    const bool own_party = words.TakeIf("party");
    const int party = own_party ? words.TakeInteger() : 1;
    const int guests = words.TakeIf("guests") ? words.TakeInteger() : own_party ? 0 : chapter.GuestPartyID;
    const bool challenge = words.TakeIf("challenge");
    if (words.TakeIf("stage")) chapter.ResourceLinkString = chapter.Star4ResourceLinkString = words.Take();
    HandOverChapter(chapter, party, guests, challenge);
    common = &Common();
    common->keepSceneBackData.party_scene_back_scene_name = scene_name::kSelectStage;
    common->keepScenarioLabel = words.TakeIf("label") ? words.Take() : "";
  }
  if (common) {
    common->EditPartyList.reset();
    common->EditPartyNameList.reset();
    SceneManager::AddScene(scene_name::kParty);
  }
  play.StepUntilClear([] {
    return std::string(SceneManager::GetActiveSceneName() == scene_name::kParty ? ""
                                                                                : "the party screen has not opened");
  });
}

// "show_item ID" opens the item pop-up over the active scene, as the stage selection does for a reward; its backdrop
// closes it again.
void ShowItem(Playthrough& play, Words& words) {
  const int item_id = words.TakeInteger();
  SceneBase* scene = SceneManager::GetSceneBase(SceneManager::GetActiveSceneName());
  if (!scene) throw ScriptFailure("there is no scene to show the item over");
  GameObject* made = InstantiateLayout("characters/item_info", &scene->object());
  auto* pop_up = made ? made->GetComponent<UISimpleItemInfo>() : nullptr;
  if (!pop_up) throw ScriptFailure("the item pop-up could not be made");
  pop_up->SetUIActionCallListener({pop_up, [](UIBase& panel, std::string_view action, const Params&) {
                                     if (action == "Mask") panel.object().Destroy();
                                   }});
  play.Step();
  pop_up->Init(item_id);
  pop_up->Show();
}

// The units of a party as the device holds them, or as they are being edited: "3001 1 3011".
std::string Members(const std::vector<UnitID>& units) {
  std::string text;
  for (const UnitID unit : units) text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(unit));
  return text;
}

}  // namespace

void AddPartyWords(Vocabulary& vocabulary) {
  vocabulary.commands["open_party"] = OpenParty;
  vocabulary.commands["show_item"] = ShowItem;
  vocabulary.values["edited"] = [](Words& words) {
    return [party_no = words.TakeInteger()] {
      const auto& parties = Common().EditPartyList;
      return parties && party_no >= 1 && party_no <= HandOver::kPartyCount ? Members((*parties)[party_no - 1])
                                                                           : std::string("(none)");
    };
  };
}

}  // namespace hexwatch::play
