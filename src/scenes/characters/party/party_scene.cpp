/*
 * Runs the screen on which parties are edited and a battle is entered. The panel listeners turn
 * clicks into changes to the edit copies held in Common(), or start one of several routines that
 * updateScene advances step by step. Four of these load pictures or fetch supporters, going from
 * Issue through AwaitWork to Finish. The fifth leaves the scene, and for a sortie it also saves
 * the parties, starts the battle and loads stage and map in that order. IsBusy makes the listeners
 * ignore most input while the server is being asked or the scene is ending.
 */
#include "scenes/characters/party/party_scene.h"

#include "assets/resource_manager.h"
#include "data/battle/stage_data.h"
#include "data/master/master_constants.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/panel/ui_text_input.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/characters/party/sortie.h"
#include "scenes/characters/party/ui_party.h"
#include "scenes/characters/party/ui_support_select.h"
#include "scenes/characters/shared/ui_character_detail.h"

namespace hexwatch {
namespace {

using Next = PartyScene::SceneEndNext;
using State = PartyScene::SceneEndState;
using enum PartyScene::RoutineStep;

constexpr int kPartyNameTitleText = 9001;
constexpr int kPartyNamePlaceholderText = 9003;
constexpr int kQuestRefusedText = 13015;
constexpr int kStageMissingText = 9004;
constexpr UnitID kHero = UnitID{1};

// Returns a pointer into keepSupporterResponse, or null when there is no response or no such uuid.
// The pointer dangles once the response is replaced or reset, so use it at once and do not store
// it.
const ApiResponseRecommendedPlayerData* FindSupporter(std::string_view uuid) {
  const auto& offered = Common().keepSupporterResponse;
  if (!offered) return nullptr;
  const auto found = std::ranges::find(*offered, uuid, &ApiResponseRecommendedPlayerData::uuid);
  return found == offered->end() ? nullptr : &*found;
}

// Reads the stored copy of the choice and not the list of offers, so the choice outlives a reset
// of that list. An entry with an empty uuid counts as no supporter.
const ApiResponseRecommendedPlayerData* ChosenSupporter() {
  const auto& chosen = Common().keepSelectSupporter;
  return chosen && !chosen->uuid.empty() ? &*chosen : nullptr;
}

// Promotions count from 0 and pictures from 1, so an unpromoted unit loads picture 1.
void LoadSSPOf(UnitKey unit, int promotion_num) { ResourceManager::Instance().LoadSSP(unit, promotion_num + 1); }

void PlaySE(const char* name) { SAudio::PlaySE(name, 1, 0, 1, false); }

}  // namespace

bool PartyScene::checkTutorialStoryClear() {
  // Relies on the order of the StageStatus enumerators: whatever ranks above OPEN counts as
  // cleared.
  return UserDataManager::GetStageStatus(MasterConstants::LAST_TUTORIAL_STAGE_ID) > UserStoryData::StageStatus::OPEN;
}

// Builds working copies of all parties and their names, which the panels then change in place of
// the stored ones. Party numbers run from 1 and the arrays from 0, so party 1 lies in element 0.
void PartyScene::MakeEditParties() {
  CommonScene& common = Common();
  common.EditPartyList.emplace();
  common.EditPartyNameList.emplace();
  const std::vector<UnitID> owned = UserDataManager::GetCharacterPossessionArray();
  for (int party_no = 1; party_no <= HandOver::kPartyCount; ++party_no) {
    std::vector<UnitID>& members = (*common.EditPartyList)[party_no - 1];
    for (const UnitID unit : UserDataManager::GetParty(party_no)) {
      // Members the player does not own are dropped and the others close up: a stored party of 1,
      // 7, 9 without unit 7 in possession becomes 1, 9.
      if (std::ranges::find(owned, unit) != owned.end()) members.push_back(unit);
    }
    (*common.EditPartyNameList)[party_no - 1] = UserDataManager::GetPartyName(party_no);
  }
}

void PartyScene::awakeScene() {
  CommonScene& common = Common();
  // The id is used as an index after subtracting 1, so 0 or less would reach before the first
  // party.
  if (common.keepData.SelectedPartyID <= 0) common.keepData.SelectedPartyID = 1;
  // Read once for the life of the scene. Later steps dereference keepGuestPartyData on the
  // strength of this flag, so the guest data must not be cleared in the meantime.
  param_is_guest_ = common.keepGuestPartyData.has_value();
  // Back from the character list, the edits are still there.
  if (!common.EditPartyList || !common.EditPartyNameList) MakeEditParties();
}

bool PartyScene::readyScene() {
  if (!ArePanelsReady()) return false;
  param_back_scene_name_ = Common().keepSceneBackData.party_scene_back_scene_name;

  ui_header->Init();
  ui_header->SetUIActionCallListener({this, &PartyScene::UIHeaderActionListener});
  ui_header->ShowLeftButtons(true, true);
  ui_header->ShowRightParams(false, false, false);
  ui_header->Show();
  if (!checkTutorialStoryClear()) ui_header->ButtonsDisabled();
  // Has to follow ButtonsDisabled, so that the player can still go back before the tutorial is
  // cleared.
  ui_header->BackButtonEnabled();

  ui_party->SetUIActionCallListener({this, &PartyScene::UIPartyActionListener});
  // Coming from home means editing, and that takes precedence over a guest party; the guest and
  // battle modes apply only when another scene led here.
  const bool editing = param_back_scene_name_ == scene_name::kHome;
  ui_party->ChangeMode(editing           ? UIParty::Mode::Edit
                       : param_is_guest_ ? UIParty::Mode::GuestBattle
                                         : UIParty::Mode::Battle);
  ui_party->EnableDeleteButton(!param_is_guest_);
  ui_party->EnableAllFormationButton(!param_is_guest_);
  ui_party->Show();

  ui_text_input->SetUIActionCallListener({this, &PartyScene::UITextInputActionListener});
  ui_text_input->Hide();
  ui_support_select->SetUIActionCallListener({this, &PartyScene::UISupportSelectActionListener});
  ui_support_select->Hide();
  ui_character_detail->SetUIActionCallListener({this, &PartyScene::UICharacterDetailActionListener});
  ui_character_detail->Hide();

  startLoadResource();
  return true;
}

void PartyScene::updateScene() {
  // While the pictures load, the other routines stand still, including the one that leaves the
  // scene. An exit requested during this time is remembered in scene_end_state_ and goes ahead
  // afterwards.
  if (is_load_resource_) return updateLoadResource();
  updateConnectRecommendedPlayer();
  updateLoadSupporterIcon();
  updateLoadSupporterFullImage();
  updateSceneEnd();
}

bool PartyScene::endScene() {
  // The pictures are released below, so no load may still be running that could deliver one after
  // its cache has been emptied.
  if (ConnectManager::IsAssetConnect()) return false;
  if (FadeManager::IsOut() && !FadeManager::IsOn()) return false;
  ResourceManager& resources = ResourceManager::Instance();
  resources.ReleaseAllSSP();
  resources.ReleaseAllFS();
  resources.ReleaseAllFULL();
  return true;
}

// --- The routines

void PartyScene::startLoadResource() {
  // Unlike the other start functions this one has no guard: a call during a load goes back to
  // Issue, so that a newly chosen supporter is requested as well.
  is_load_resource_ = true;
  load_resource_seq_ = Issue;
}

// Requests the pictures, waits for them, then fills the party panel. Each call does one step, so
// even with nothing to download it takes three calls before the panel is filled and the other
// routines resume.
void PartyScene::updateLoadResource() {
  const CommonScene& common = Common();
  switch (load_resource_seq_) {
    case Issue: {
      const UserCharacterData* hero = UserDataManager::GetCharacterData(kHero);
      // The hero is loaded whether or not a party contains the unit, because "Delete" reduces a
      // party to the hero and redraws it without loading anything.
      LoadSSPOf(kHero, hero ? hero->PromotionNum : 0);
      if (param_is_guest_) {
        for (const GuestUnitData& guest : common.keepGuestPartyData->unit_data_array) {
          LoadSSPOf(guest.unit_id, guest.promotion_num);
        }
      } else {
        if (const auto* supporter = ChosenSupporter()) {
          LoadSSPOf(supporter->supporter.unit_id, supporter->supporter.promotion_num);
        }
        // Loads the members of all parties, not just the selected one, because "ChangeParty"
        // redraws at once and starts no load of its own.
        for (const std::vector<UnitID>& party : *common.EditPartyList) {
          for (const UnitID unit : party) {
            const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
            if (static_cast<int>(unit) > 0 && owned) LoadSSPOf(unit, owned->PromotionNum);
          }
        }
      }
      load_resource_seq_ = AwaitWork;
      break;
    }
    case AwaitWork:
      // The flag is shared by all asset downloads, so this also waits for those that another
      // routine has started.
      if (!ConnectManager::IsAssetConnect()) load_resource_seq_ = Finish;
      break;
    case Finish:
      if (param_is_guest_) {
        ui_party->SelectGuestParty(common.keepGuestPartyData);
      } else {
        ui_party->SelectParty(common.keepData.SelectedPartyID - 1);
      }
      if (const auto* supporter = ChosenSupporter()) ui_party->SetSupporter(supporter->supporter);
      if (!FadeManager::IsOn()) FadeManager::In();
      ConnectManager::ClearDownloadProgress();
      is_load_resource_ = false;
      break;
  }
}

void PartyScene::startConnectRecommendedPlayer() {
  // A second start would rewind the steps and send the request twice, so it is ignored while the
  // first is under way.
  if (is_connect_recommended_player_) return;
  is_connect_recommended_player_ = true;
  connect_recommended_player_seq_ = Issue;
}

// First link of a chain: fetch the offered supporters, load their icons, then open the selection
// panel. The response itself is stored by GetRecommendedPlayerComplete, not here.
void PartyScene::updateConnectRecommendedPlayer() {
  if (!is_connect_recommended_player_) return;
  switch (connect_recommended_player_seq_) {
    case Issue:
      ConnectManager::ConnectGetRecommendedPlayer({this, &PartyScene::GetRecommendedPlayerComplete});
      connect_recommended_player_seq_ = AwaitWork;
      break;
    case AwaitWork:
      if (!ConnectManager::IsApiConnecting()) connect_recommended_player_seq_ = Finish;
      break;
    case Finish:
      // updateScene runs the icon routine right after this one, so its Issue step still happens in
      // the same pass.
      startLoadSupporterIcon();
      is_connect_recommended_player_ = false;
      break;
  }
}

void PartyScene::GetRecommendedPlayerComplete(ApiConnect& connect) {
  Common().keepSupporterResponse = connect.GetPayload<ApiResponseRecommendedPlayerParamBase>().recommended_players;
}

void PartyScene::startLoadSupporterIcon() {
  if (is_load_supporter_icon_) return;
  is_load_supporter_icon_ = true;
  load_supporter_icon_seq_ = Issue;
}

void PartyScene::updateLoadSupporterIcon() {
  if (!is_load_supporter_icon_) return;
  const CommonScene& common = Common();
  switch (load_supporter_icon_seq_) {
    case Issue:
      // value_or returns a copy, which the loop keeps alive until it ends. Without a response the
      // list is empty, nothing is requested, and the panel later opens with no supporters.
      for (const ApiResponseRecommendedPlayerData& player :
           common.keepSupporterResponse.value_or(std::vector<ApiResponseRecommendedPlayerData>{})) {
        ResourceManager& resources = ResourceManager::Instance();
        if (player.supporter.unit_id > 0) {
          resources.LoadFS(player.supporter.unit_id, player.supporter.promotion_num + 1);
        }
        if (player.partner_id > 0) resources.LoadFS(player.partner_id, player.partner.promotion_num + 1);
      }
      load_supporter_icon_seq_ = AwaitWork;
      break;
    case AwaitWork:
      if (!ConnectManager::IsAssetConnect()) load_supporter_icon_seq_ = Finish;
      break;
    case Finish: {
      const int party_index = common.keepData.SelectedPartyID - 1;
      // Guards the index before the party is read: a SelectedPartyID of 0 gives -1, and the panel
      // then receives an empty party.
      const bool has_party = common.EditPartyList && party_index >= 0 && party_index < HandOver::kPartyCount;
      ui_support_select->Init(common.keepSupporterResponse.value_or(std::vector<ApiResponseRecommendedPlayerData>{}),
                              has_party ? (*common.EditPartyList)[party_index] : std::vector<UnitID>{});
      ui_support_select->Show();
      ConnectManager::ClearDownloadProgress();
      is_load_supporter_icon_ = false;
      break;
    }
  }
}

void PartyScene::startLoadSupporterFullImage(std::string supporter_uuid) {
  // The uuid of the running load must not change halfway, or Finish would look for a picture that
  // was never requested.
  if (is_load_supporter_full_image_) return;
  is_load_supporter_full_image_ = true;
  load_supporter_full_image_seq_ = Issue;
  load_supporter_full_image_supporter_uuid_ = std::move(supporter_uuid);
}

void PartyScene::updateLoadSupporterFullImage() {
  if (!is_load_supporter_full_image_) return;
  // Looked up afresh by uuid on each call, since a pointer kept between calls would not survive a
  // new response. If the supporter is no longer listed, the routine still runs to its end but
  // shows nothing.
  const ApiResponseRecommendedPlayerData* player = FindSupporter(load_supporter_full_image_supporter_uuid_);
  switch (load_supporter_full_image_seq_) {
    case Issue:
      if (player) ResourceManager::Instance().LoadFULL(player->supporter.unit_id, player->supporter.promotion_num + 1);
      load_supporter_full_image_seq_ = AwaitWork;
      break;
    case AwaitWork:
      if (!ConnectManager::IsAssetConnect()) load_supporter_full_image_seq_ = Finish;
      break;
    case Finish:
      if (player) {
        ui_character_detail->InitGuest(player->supporter);
        ui_character_detail->SetCharacterImage(
            ResourceManager::Instance().GetFULL(player->supporter.unit_id, player->supporter.promotion_num + 1));
        ui_character_detail->Show();
      }
      ConnectManager::ClearDownloadProgress();
      is_load_supporter_full_image_ = false;
      break;
  }
}

// --- Leaving

void PartyScene::sceneEndStart(SceneEndNext next) {
  // The first exit wins: further requests are dropped until the state is NONE again.
  if (scene_end_state_ != State::NONE) return;
  scene_end_next_ = next;
  // The trip to the character list skips the save. The edit copies stay in Common(), and
  // awakeScene picks them up on return instead of rebuilding them.
  if (next == Next::UNIT_LIST || next == Next::ALL_FORMATION_UNIT_LIST) {
    scene_end_state_ = State::END;
  } else {
    if (next == Next::SORTIE) {
      // Dereferenced unchecked, so a sortie may only be requested with a chapter selected;
      // UIPartyActionListener tests this beforehand.
      const StoryChapterData& chapter = *Common().keepData.SelectedChapterData;
      UserDataManager::UpdateLastPlayStageData(chapter.StoryCategoryID, chapter.StoryID, chapter.StoryFieldID,
                                               chapter.StoryChapterID, true);
    }
    scene_end_state_ = State::CONNECT_PARTY;
  }
  FadeManager::Out();
}

// Advances the exit by at most one state per call. The character list goes straight to END; back
// and home save the parties first; a sortie passes through all states, from CONNECT_PARTY over the
// battle start, the stage data and the map to END.
void PartyScene::updateSceneEnd() {
  switch (scene_end_state_) {
    case State::NONE:
    // Nothing is polled in this state; connectBattleStartCallback moves it on, or cancels the
    // sortie.
    case State::CONNECT_BATTLE_START_WAIT:
      break;
    case State::CONNECT_PARTY:
      CommonScene::CheckConnectUpdateParty();
      scene_end_state_ = scene_end_next_ == Next::SORTIE ? State::CONNECT_BATTLE_START : State::END;
      break;
    case State::CONNECT_BATTLE_START:
      // The party update sent in the state before may still be under way, and the battle must not
      // start ahead of it.
      if (ConnectManager::IsApiConnecting()) break;
      Sortie::ConnectBattleStart({this, &PartyScene::connectBattleStartCallback});
      scene_end_state_ = State::CONNECT_BATTLE_START_WAIT;
      break;
    case State::LOAD_STAGE_DATA:
      // Kept in a member because the loaded data is claimed with the same link in a later call.
      stage_link_ = Sortie::StageLink();
      Sortie::LoadStageData(stage_link_);
      scene_end_state_ = State::LOAD_STAGE_DATA_WAIT;
      break;
    case State::LOAD_STAGE_DATA_WAIT:
      if (ConnectManager::IsAssetConnect()) break;
      if (!Sortie::TakeStageData(stage_link_)) {
        RecoverFromFailedSortie(kStageMissingText);
        // RecoverFromFailedSortie has already set the state to NONE; carrying on to BATTLE_READY
        // would resume the cancelled sortie.
        break;
      }
      scene_end_state_ = State::BATTLE_READY;
      break;
    case State::BATTLE_READY:
      Sortie::LoadMap(*Common().keepData.SelectedStageData);
      scene_end_state_ = State::BATTLE_READY_WAIT;
      break;
    case State::BATTLE_READY_WAIT:
      if (ConnectManager::IsAssetConnect()) break;
      Sortie::SetMap();
      ConnectManager::ClearDownloadProgress();
      scene_end_state_ = State::END;
      break;
    case State::END:
      // On the way back or home this is where the save of the parties is waited for, before the
      // scene changes.
      if (ConnectManager::IsApiConnecting()) break;
      LeaveScene();
      scene_end_state_ = State::NONE;
      break;
  }
}

void PartyScene::LeaveScene() {
  CommonScene& common = Common();
  switch (scene_end_next_) {
    case Next::BACK:
      // The offers are dropped on this exit, as they are for home and sortie, but kept for the
      // character list, which leads back here.
      common.keepSupporterResponse.reset();
      return SceneManager::ChangeScene(GetName(), param_back_scene_name_);
    case Next::HOME:
      common.keepSupporterResponse.reset();
      return SceneManager::ChangeScene(GetName(), scene_name::kHome);
    case Next::SORTIE: {
      common.keepSupporterResponse.reset();
      const int chapter_id = common.keepData.SelectedChapterData->StoryChapterID;
      const bool cleared = UserDataManager::GetStageStatus(chapter_id) > UserStoryData::StageStatus::OPEN;
      // The story scene comes first only for a chapter that is not yet cleared and has a scenario
      // label; it is given the battle as its next scene. A cleared chapter, or one without a
      // label, goes straight to battle.
      if (cleared || common.keepScenarioLabel.empty()) return SceneManager::ChangeScene(GetName(), scene_name::kBattle);
      return SceneManager::ChangeScene(GetName(), scene_name::kFolio, {{"next_scene_name", scene_name::kBattle}});
    }
    case Next::UNIT_LIST:
    case Next::ALL_FORMATION_UNIT_LIST:
      common.keepSceneBackData.character_list_back_scene_name = scene_name::kParty;
      return SceneManager::ChangeScene(
          GetName(), scene_name::kCharacterList,
          {{"mode", scene_end_next_ == Next::UNIT_LIST ? "normal" : "select"}, {"EditParty", "true"}});
  }
}

void PartyScene::connectBattleStartCallback(ApiConnect& connect) {
  // Only a refused quest turns back here. Other results go on to load the stage, where missing
  // stage data ends the sortie in its own way.
  if (connect.response && connect.response->ApiError() == api_error::kQuestRefused) {
    RecoverFromFailedSortie(kQuestRefusedText);
    return;
  }
  scene_end_state_ = State::LOAD_STAGE_DATA;
}

// Undoes a started exit and tells the player why. State NONE lets the listeners respond again, and
// the fade in at the end reverses the fade out from sceneEndStart.
void PartyScene::RecoverFromFailedSortie(int text_no) {
  CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(text_no), {this, &PartyScene::UIDialogErrorActionListener},
                          false);
  scene_end_state_ = State::NONE;
  // The edits were written back on the way: start again from the stored parties.
  if (!Common().EditPartyList || !Common().EditPartyNameList) MakeEditParties();
  ui_party->UpdatePartyName();
  Redisplay();
  FadeManager::In();
}

// --- The panels

bool PartyScene::IsBusy() const {
  // Picture loading is left out, so the panels stay usable while icons or a full image arrive.
  return ConnectManager::IsApiConnecting() || is_connect_recommended_player_ || scene_end_state_ != State::NONE;
}

bool PartyScene::PassesEmptyPartyCheck() const {
  // With no edit copies there is nothing to check, so the test passes. On false the callers stay
  // in the scene without playing a sound.
  return !Common().EditPartyList || CommonScene::CheckShowEmptyPartyDialog();
}

void PartyScene::Redisplay() {
  if (param_is_guest_) {
    ui_party->SelectGuestParty(Common().keepGuestPartyData);
  } else {
    ui_party->SelectParty(Common().keepData.SelectedPartyID - 1);
  }
  if (const auto* supporter = ChosenSupporter()) ui_party->SetSupporter(supporter->supporter);
}

void PartyScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || is_party_name_edit_ || action.empty()) return;
  if (action != "Back" && action != "Home") return;
  if (!PassesEmptyPartyCheck()) return;
  PlaySE("CANCEL");
  sceneEndStart(action == "Back" ? Next::BACK : Next::HOME);
}

void PartyScene::UIPartyActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || is_party_name_edit_ || action.empty()) {
    // The panel has already turned to the new tab; show the party that the scene holds.
    if (action == "ChangeParty") Redisplay();
    return;
  }
  CommonScene& common = Common();
  if (action == "SelectCharacter") {
    if (param_is_guest_) return;
    const int id = params.GetInt("id", -1);
    const int index = params.GetInt("index", -1);
    PlaySE("DECIDE");
    // The supporter's frame does not leave the scene: it fetches the offers and opens the
    // selection panel here, while the other frames lead to the character list.
    if (index == UIParty::SUPPORTER_FRAME_INDEX) return startConnectRecommendedPlayer();
    common.keep_character_list_target_character_id = id;
    common.keep_character_list_select_character_id = id;
    return sceneEndStart(Next::UNIT_LIST);
  }
  if (action == "Sortie") {
    if (!common.keepData.SelectedChapterData) {
      LOG_WARNING("a sortie without a chapter");
      return;
    }
    if (!PassesEmptyPartyCheck()) return;
    PlaySE("DECIDE");
    return sceneEndStart(Next::SORTIE);
  }
  if (action == "ChangeParty") {
    // The panel has already switched, so its number is taken over before Redisplay, which draws
    // the party named by SelectedPartyID.
    common.keepData.SelectedPartyID = ui_party->GetSelectPartyNo();
    return Redisplay();
  }
  if (action == "PartyNameEdit") {
    // Remembered when the input opens, so that the new name goes to this party when "Change"
    // arrives.
    party_name_edit_party_no_ = ui_party->GetSelectPartyNo();
    const auto& names = common.EditPartyNameList;
    const std::string current = names ? (*names)[party_name_edit_party_no_ - 1] : "";
    ui_text_input->Init(UiText(kPartyNameTitleText), current, UiText(kPartyNamePlaceholderText));
    ui_text_input->Show();
    is_party_name_edit_ = true;
    return PlaySE("DECIDE");
  }
  if (action == "Delete") {
    // Deleting leaves the hero in place: a party of 1, 5, 8 becomes just 1, never empty.
    if (!common.EditPartyList) return;
    (*common.EditPartyList)[common.keepData.SelectedPartyID - 1] = {kHero};
    PlaySE("DECIDE");
    return Redisplay();
  }
  if (action == "AllFormation") {
    PlaySE("DECIDE");
    return sceneEndStart(Next::ALL_FORMATION_UNIT_LIST);
  }
}

void PartyScene::UITextInputActionListener(UIBase&, std::string_view action, const Params& params) {
  // Unlike the other listeners this one does not test is_party_name_edit_. The flag is set for as
  // long as the input is open, so the test would block both "Cancel" and "Change".
  if (IsBusy() || action.empty()) return;
  if (action == "Cancel") {
    ui_text_input->Hide();
    is_party_name_edit_ = false;
    return PlaySE("CANCEL");
  }
  if (action == "Change") {
    auto& names = Common().EditPartyNameList;
    // Without a text or a list of names the old name stays, but the input closes all the same, so
    // the scene cannot get stuck in name editing.
    if (params.Has("text") && names) (*names)[party_name_edit_party_no_ - 1] = params.Get("text");
    ui_text_input->Hide();
    is_party_name_edit_ = false;
    ui_party->UpdatePartyName();
    PlaySE("DECIDE");
  }
}

void PartyScene::UISupportSelectActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || is_party_name_edit_ || action.empty()) return;
  if (action == "Back") {
    ui_support_select->Hide();
    return PlaySE("CANCEL");
  }
  if (action == "Home") {
    if (!PassesEmptyPartyCheck()) return;
    PlaySE("CANCEL");
    return sceneEndStart(Next::HOME);
  }
  if (action == "Detail") {
    // A second look while the first one loads is ignored, silently.
    if (is_load_supporter_full_image_) return;
    PlaySE("DECIDE");
    return startLoadSupporterFullImage(params.Get("SupporterUUID"));
  }
  if (action == "Select") {
    const ApiResponseRecommendedPlayerData* chosen = FindSupporter(params.Get("SupporterUUID"));
    // Stores a copy, because the offers are dropped when the scene is left. A uuid that is not
    // among them clears the earlier choice.
    Common().keepSelectSupporter = chosen ? std::optional(*chosen) : std::nullopt;
    // The new supporter's picture may not be loaded yet. The routine requests it, and its Finish
    // step then puts the supporter into the party panel.
    startLoadResource();
    ui_support_select->Hide();
    PlaySE("DECIDE");
  }
}

void PartyScene::UICharacterDetailActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || is_party_name_edit_ || action.empty()) return;
  if (action == "Back") {
    ui_character_detail->Hide();
    PlaySE("CANCEL");
  }
}

// The action is not examined, so whatever the dialog reports closes it.
void PartyScene::UIDialogErrorActionListener(UIBase&, std::string_view, const Params&) { CommonScene::HideDialog(); }

}  // namespace hexwatch
