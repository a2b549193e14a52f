/*
 * Runs the character list scene: it turns the received parameters into a list mode, fills the list
 * panel and acts on what the panels report. readyScene prepares the state that everything else
 * relies on, and the three listeners take over from there, each dropping actions while a request
 * or the nomination effect runs. A choice is written to the party or the user data before Leave
 * starts the fade, so it is in place when the next scene opens. Leave also sends the hearts that
 * differ from the backup made in readyScene. A nomination instead runs as a coroutine that shows
 * the result scene before going back.
 */
#include "scenes/characters/list/character_list_scene.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/characters/list/ui_character_list.h"
#include "scenes/characters/list/ui_nomination_dialog.h"
#include "scenes/characters/shared/ui_character_frame.h"

namespace hexwatch {
namespace {

using Mode = UICharacterList::Mode;

void PlayDecide() { SAudio::PlaySE("DECIDE"); }
void PlayCancel() { SAudio::PlaySE("CANCEL"); }

// rank_num is a zero-based rank index and RankList takes it plus one, so index 1 is handed over as
// 2. The three lists run in parallel and hold one entry each here.
HandOver::KeepGachaData NominationResult(UnitID unit, int rank_num, bool is_new) {
  return {.GachaResultList = {unit}, .RankList = {rank_num + 1}, .IsNewList = {is_new}, .IsRankup = false};
}

}  // namespace

// While the panels are not ready this returns false before it has changed anything, so it can
// simply be tried again.
bool CharacterListScene::readyScene() {
  if (!ArePanelsReady()) return false;
  CommonScene& common = Common();
  param_use_item_id = 0;
  if (recv_param.Has("mode")) {
    param_list_mode = recv_param.Get("mode");
    if (param_list_mode == "nomination" && recv_param.Has("ItemID")) param_use_item_id = recv_param.GetInt("ItemID");
  }
  // Text that ParseMode does not know becomes Normal, but the text itself is kept because
  // OpenEnhance passes it on.
  const Mode mode = UICharacterList::ParseMode(param_list_mode);

  // Without a party editor in this run there is no edit to join, and the stored parties are the ones to show.
  edits_common_parties_ = recv_param.Has("EditParty") && common.EditPartyList.has_value();
  // Parties are numbered from 1 and the array from 0.
  for (int party = 1; party <= HandOver::kPartyCount; ++party)
    party_ids_list[party - 1] = UserDataManager::GetParty(party);
  param_back_scene_name = common.keepSceneBackData.character_list_back_scene_name;

  ui_header->Init();
  ui_header->SetUp({.back = true, .home = true}, {this, &CharacterListScene::UIHeaderActionListener});
  ui_character_list->SetUIActionCallListener({this, &CharacterListScene::UICharacterListActionListener});
  // The clamp keeps the index inside the array even when no valid party is selected: an ID of 0
  // gives party 1 and so index 0.
  const int party_index = std::clamp(common.keepData.SelectedPartyID, 1, HandOver::kPartyCount) - 1;
  // Shown first: a tile wakes when it is first active, and that would undo what Init gives it.
  ui_character_list->Show();
  // The panel receives its own copy of the party, so a change made there only counts once it comes
  // back through the listener and StoreParty.
  ui_character_list->Init(mode, PartyList()[party_index], common.keep_character_list_target_character_id,
                          common.keep_character_list_select_character_id, param_use_item_id);
  ui_nomination_dialog->SetUIActionCallListener({this, &CharacterListScene::UINominationDialogActionListener});
  // Needs the tiles that Init has just made. In nomination mode no backup exists, which makes
  // ConnectCharacterFavorite return without sending anything.
  if (mode != Mode::Nomination) BackupCharacterFavorites();
  FadeManager::In();
  return true;
}

// The tiles load their pictures by themselves; once they are all in, the download bar has nothing more to say.
void CharacterListScene::updateScene() {
  if (!ConnectManager::IsAssetConnect()) ConnectManager::ClearDownloadProgress();
}

// Holds the scene open while a request is still running, which covers the hearts that Leave sends
// after the fade has begun. The tiles are released before the resources that were loaded for them.
bool CharacterListScene::endScene() {
  if (ConnectManager::IsApiConnecting() || (!FadeManager::IsIn() && FadeManager::IsOut())) return false;
  ui_character_list->RemoveAllCharacterFrame();
  ResourceManager::Instance().ReleaseAllSSP();
  return true;
}

// Returns a reference, so StoreParty writes straight into the party editor's list, or into this
// scene's own copy. The flag is set only when the editor's list has a value, which is what allows
// the dereference.
CharacterListScene::Parties& CharacterListScene::PartyList() {
  return edits_common_parties_ ? *Common().EditPartyList : party_ids_list;
}

// Asked first by each listener, so that a second tap cannot start another request or leave the
// scene halfway through a nomination.
bool CharacterListScene::Ignores(std::string_view action) const {
  return ConnectManager::IsApiConnecting() || action.empty() || is_nomination_effect;
}

// --- Favourites

void CharacterListScene::BackupCharacterFavorites() {
  // Both lists hold a value from here on, even if there are no tiles; that is how
  // ConnectCharacterFavorite tells that a backup was made.
  backup_favorite_unit_ids.emplace();
  backup_favorite_flags.emplace();
  for (const UICharacterFrame* tile : ui_character_list->GetCharacterFrameList()) {
    const UnitID unit{tile->GetUnitId()};
    const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
    backup_favorite_unit_ids->push_back(unit);
    // A unit without a record is noted as not a favourite, which keeps the two lists the same
    // length and aligned by index.
    backup_favorite_flags->push_back(owned && owned->favorite);
  }
}

// Compares the current records with the backup and sends only the units that differ. A heart
// switched on and off again equals its backup and is left out, and when nothing differs there is
// no request at all.
void CharacterListScene::ConnectCharacterFavorite() {
  if (!backup_favorite_unit_ids || !backup_favorite_flags) return;
  std::vector<UnitID> units;
  std::vector<bool> flags;
  for (std::size_t i = 0; i < backup_favorite_unit_ids->size(); ++i) {
    const UserCharacterData* owned = UserDataManager::GetCharacterData((*backup_favorite_unit_ids)[i]);
    if (!owned || owned->favorite == (*backup_favorite_flags)[i]) continue;
    units.push_back((*backup_favorite_unit_ids)[i]);
    flags.push_back(owned->favorite);
  }
  if (!units.empty()) ConnectManager::ConnectSetCharacterFavorite(units, flags);
}

// Shared way out for the listeners. The backup is not renewed after sending, so this is meant to
// run once per visit.
void CharacterListScene::Leave(const std::string& scene, Params params, bool send_favorites) {
  ResourceManager::Instance().ReleaseAllSSP();
  FadeToScene(scene, std::move(params));
  if (send_favorites) ConnectCharacterFavorite();
}

// --- Listeners

void CharacterListScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (Ignores(action)) return;
  const bool favorites = param_list_mode != "nomination";
  if (action == "Back") {
    Leave(param_back_scene_name, {}, favorites);
    return PlayCancel();
  }
  if (action == "Home") {
    // The empty party check is made only when a party is being edited; if it answers false the
    // player stays on the list.
    if (Common().EditPartyList && !CommonScene::CheckShowEmptyPartyDialog()) return;
    Leave(scene_name::kHome, {}, favorites);
    PlayDecide();
  }
}

void CharacterListScene::UICharacterListActionListener(UIBase&, std::string_view action, const Params& params) {
  if (Ignores(action)) return;
  if (action == "Cancel") {
    Leave(param_back_scene_name);
    return PlayCancel();
  }
  if (action == "Reinforcement") return OpenEnhance(params);
  if (action == "Swap") {
    // Must come before Leave, so that the party already holds the choice when the scene changes.
    StoreParty(params);
    Leave(param_back_scene_name);
    return PlayDecide();
  }
  if (action == "PartnerSwap") return StorePartner(params);
  if (action == "Nomination") {
    const int id = params.Has("id") ? params.GetInt("id") : -1;
    ui_nomination_dialog->Init(param_use_item_id, id, params.GetInt("rank_num"));
    ui_nomination_dialog->Show();
    PlayDecide();
  }
}

void CharacterListScene::UINominationDialogActionListener(UIBase&, std::string_view action, const Params& params) {
  if (Ignores(action)) return;
  if (action == "Cancel") {
    ui_nomination_dialog->Hide();
    return PlayCancel();
  }
  if (action != "OK") return;
  const int item_id = params.GetInt("ItemID");
  const int unit_id = params.GetInt("CharacterID");
  // Without a valid ticket and unit the dialog stays as it is and no ticket is spent.
  if (item_id <= 0 || unit_id <= 0) return;
  // Set before the routine starts and not cleared afterwards, so the listeners stay closed until
  // the scene is gone.
  is_nomination_effect = true;
  StartRoutine(StartNominationEffect(item_id, UnitID{unit_id}, params.GetInt("RankNum")));
  PlayDecide();
}

// --- What the list hands back

void CharacterListScene::OpenEnhance(const Params& params) {
  // With no tile in focus the list sends -1, and the tap is ignored.
  const int id = params.GetInt("id", -1);
  if (id <= 0) return;
  CommonScene& common = Common();
  // Kept so that Init can put the focus back on this unit when the list is opened again.
  common.keep_character_list_select_character_id = id;
  // The units go over in the order the tiles have on screen; an empty list is handed over as an
  // empty array.
  common.set_keep_use_unit_id_array(ui_character_list->GetShowCharacterIDArray().value_or(std::vector<UnitID>{}));
  Leave(scene_name::kCharacterEnhance, {{"character_list_mode", param_list_mode}, {"EditParty", "true"}});
  PlayDecide();
}

void CharacterListScene::StoreParty(const Params& params) {
  if (params.empty()) return;
  CommonScene& common = Common();
  const int party_index = std::clamp(common.keepData.SelectedPartyID, 1, HandOver::kPartyCount) - 1;
  std::vector<UnitID> party;
  const std::string mode = params.Get("mode", "normal");
  if (mode == "normal") {
    if (params.Has("id")) {
      party = PartyList()[party_index];
      const UnitID chosen{params.GetInt("id")};
      const UnitID target{common.keep_character_list_target_character_id};
      const UnitID none{-1};
      // Normal mode edits a single member. With party 3001, 5011 and target 5011, a choice of -1
      // leaves only 3001, and the target is reset because that member is gone.
      if (chosen == none && target != none) {
        std::erase(party, target);
        common.keep_character_list_target_character_id = -1;
      } else if (chosen != none && target == none) {
        // There was no member to swap out, so the choice joins at the end.
        party.push_back(chosen);
      } else if (chosen != none && chosen != target) {
        // The new unit takes over the slot of the old one: 3001, 5011, 7002 with target 5011 and
        // choice 9004 becomes 3001, 9004, 7002. The target then follows to 9004, so that a later
        // swap starts from the unit now in the slot.
        std::ranges::replace(party, target, chosen);
        common.keep_character_list_target_character_id = static_cast<int>(chosen);
      }
    }
  } else {
    // Select mode builds the party anew from id_0 up to id_(num - 1), in the order of the numbers
    // on the tiles. A count of 0 stores an empty party.
    const int count = params.GetInt("num");
    for (int k = 0; k < count; ++k) {
      const std::string key = "id_" + std::to_string(k);
      if (params.Has(key)) party.push_back(UnitID{params.GetInt(key)});
    }
  }
  PartyList()[party_index] = party;
}

void CharacterListScene::StorePartner(const Params& params) {
  const UnitID id{params.GetInt("id", -1)};
  // Nothing is chosen, and there is no rank to take: the scene waits for a choice.
  if (static_cast<int>(id) == -1) return;
  // Opened from the friend scene, the choice sets the supporter; otherwise it sets the partner
  // along with the unit's current rank, or 0 without a record. Either is stored first, because the
  // update request is given no arguments.
  if (param_back_scene_name == scene_name::kFriend) {
    UserDataManager::SetSupporterID(id);
  } else {
    const UserCharacterData* owned = UserDataManager::GetCharacterData(id);
    UserDataManager::SetPartner(id, owned ? owned->PromotionNum : 0);
  }
  ConnectManager::ConnectUpdatePlayerInfo();
  Leave(param_back_scene_name);
  PlayDecide();
}

// --- Nomination

Routine CharacterListScene::StartNominationEffect(int item_id, UnitID unit_id, int rank_num) {
  FadeManager::Out();
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit_id);
  // Worked out before the ticket is spent, so it compares with what the player held until now. A
  // unit owned at rank index 0 still counts as new when the ticket gives index 1.
  const bool is_new = !owned || owned->PromotionNum < rank_num;
  ConnectManager::ConnectNominationTicket(item_id, 1, unit_id);
  co_await WaitWhile([] { return ConnectManager::IsApiConnecting(); });

  ResourceManager::Instance().LoadFULL(unit_id, rank_num + 1);
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  ConnectManager::ClearDownloadProgress();
  co_await WaitUntil([] { return FadeManager::IsOff(); });

  // Has to be filled before the result scene is added, since the parameters passed to that scene
  // do not carry the result.
  Common().keepGachaData = NominationResult(unit_id, rank_num, is_new);
  SceneManager::AddScene(scene_name::kGachaResult, {{"EndFadeIn", "false"}});
  // A request that the scene manager turned down is no longer listed, and there is nothing to wait for.
  co_await WaitUntil([] {
    return SceneManager::GetSceneBase(scene_name::kGachaResult) ||
           !SceneManager::IsActiveScene(scene_name::kGachaResult);
  });
  // The result scene runs on top of this one, so the way back starts only after it has closed.
  // Leave is not needed here, as nomination mode has no hearts to send.
  co_await WaitWhile([] { return SceneManager::IsActiveScene(scene_name::kGachaResult); });

  ResourceManager::Instance().ReleaseAllSSP();
  FadeToScene(param_back_scene_name);
}

}  // namespace hexwatch
