/*
 * Runs the friends screen between the server, the picture loader and the panel. A reply with the
 * list or a search result arrives in a callback, which stores it and may start a load. UpdateLoad
 * then moves that load on, one step per update, through request, wait and draw, while
 * after_load_state remembers what to draw at the end. Panel actions are dropped while a load or
 * the shared shop and stamina flow is busy.
 */
#include "scenes/outgame/friend/friend_scene.h"

#include <algorithm>
#include <set>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/friend/ui_friend.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

using enum FriendScene::LoadStep;
using enum FriendScene::AfterLoad;

constexpr int kNotFoundText = 26020;
constexpr int kFollowLimitText = 26021;
constexpr int kFollows = ApiFriendUpdate::FRIEND_STATUS_FOLLOW;

// The limit depends on the player's level, itself worked out from experience, so it is computed
// afresh at each call.
int FollowMax() {
  return MasterDataManager::GetFollowMax(UserDataCalculator::GetPlayerLevel(UserDataManager::GetPlayerExp(), 0));
}

}  // namespace

// This first reply only stores the list, since reload_after_list_ is still false; readyScene
// starts the first load itself.
void FriendScene::startScene() { ConnectManager::ConnectGetFriend({this, &FriendScene::FriendListComplete}); }

bool FriendScene::readyScene() {
  if (ConnectManager::IsApiConnecting() || !ArePanelsReady()) return false;
  ui_header->SetUp({.back = true, .home = true, .counters = true}, {this, &FriendScene::UIHeaderActionListener});
  flow_.Bind(*this, *ui_header, *ui_stamina_recovery, {});
  ui_stamina_recovery->SetUIActionCallListener({this, &FriendScene::UIStaminaRecoveryActionListener});
  ui_stamina_recovery->Hide();
  ui_friend->SetUIActionCallListener({this, &FriendScene::UIFriendActionListener});
  ui_friend->Show();
  StartLoad(FirstDisplay);
  return true;
}

void FriendScene::updateScene() {
  UpdateLoad();
  flow_.Update();
}

bool FriendScene::endScene() {
  // Requests hold callbacks into this scene, so it stays until none is running, and until the fade
  // is at rest at either end.
  if (ConnectManager::IsApiConnecting() || !(FadeManager::IsOn() || FadeManager::IsOff())) return false;
  ResourceManager::Instance().ReleaseAllFULL();
  ResourceManager::Instance().ReleaseAllFS();
  return true;
}

bool FriendScene::IsBusy() const { return flow_.IsBusy() || is_load_resource; }

void FriendScene::FriendListComplete(ApiConnect& connect) {
  Common().keepFriendData = connect.GetPayload<ApiResponseFriendBase>().friends;
  if (reload_after_list_) {
    reload_after_list_ = false;
    StartLoad(after_load_state);
  }
}

// Nothing is drawn until the new list is here: `after` waits in after_load_state until
// FriendListComplete hands it to StartLoad.
void FriendScene::ReloadFriends(AfterLoad after) {
  after_load_state = after;
  reload_after_list_ = true;
  ConnectManager::ConnectGetFriend({this, &FriendScene::FriendListComplete});
}

void FriendScene::StartLoad(AfterLoad after) {
  after_load_state = after;
  load_resource_seq = Request;
  is_load_resource = true;
}

// Each picture once in a pass, by unit and rank: two ranks of one unit are two pictures.
void FriendScene::RequestPictures() {
  std::set<std::pair<int, int>> requested;
  ResourceManager& pictures = ResourceManager::Instance();
  const auto request = [&](int unit, int rank) {
    if (unit <= 0 || !requested.emplace(unit, rank).second) return;
    pictures.LoadFS(unit, rank);
    pictures.LoadFULL(unit, rank);
  };
  // All three icons are requested because the own profile shows whichever skill is selected;
  // another player's profile shows the first.
  const auto request_skills = [&](int unit) {
    if (const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit)) {
      for (const int skill : {master->SkillID1, master->SkillID2, master->SkillID3}) {
        if (skill > 0) pictures.LoadSkillIcon(skill);
      }
    }
  };
  for (const UnitID own : {UserDataManager::GetPartnerID(), UserDataManager::GetSupporterID()}) {
    const UserCharacterData* record = UserDataManager::GetCharacterData(own);
    // Ranks count from 1: a PromotionNum of 0 is rank 1, and 2 is rank 3. The panel fetches its
    // pictures by the same sum, so the two must change together.
    request(static_cast<int>(own), record ? record->PromotionNum + 1 : 1);
  }
  request_skills(static_cast<int>(UserDataManager::GetSupporterID()));
  const auto request_other = [&](const ApiResponseFriendData& data) {
    request(static_cast<int>(data.player.partner_id), data.player.partner.promotion_num + 1);
    request(static_cast<int>(data.player.supporter_id), data.player.supporter.promotion_num + 1);
    request_skills(static_cast<int>(data.player.supporter_id));
  };
  if (Common().keepFriendData) {
    for (const ApiResponseFriendData& data : *Common().keepFriendData) request_other(data);
  }
  // A player found by search need not be in the friends list, so their pictures are requested
  // separately.
  if (ui_friend->SelectFriendData()) request_other(*ui_friend->SelectFriendData());
}

void FriendScene::UpdateLoad() {
  if (!is_load_resource || ConnectManager::IsApiConnecting()) return;
  switch (load_resource_seq) {
    case Request:
      RequestPictures();
      load_resource_seq = AwaitDownloads;
      break;
    case AwaitDownloads:
      if (!ConnectManager::IsAssetConnect()) load_resource_seq = Draw;
      break;
    case Draw: {
      ConnectManager::ClearDownloadProgress();
      // A missing list is drawn as an empty one.
      const std::vector<ApiResponseFriendData> friends =
          Common().keepFriendData.value_or(std::vector<ApiResponseFriendData>{});
      if (after_load_state == FirstDisplay) {
        ui_friend->Init(friends);
        ui_friend->Show();
        // The fade-in waits until here so that the first view already has its pictures.
        if (!FadeManager::IsOn()) FadeManager::In();
      } else if (after_load_state == ShowSearchResult) {
        // Init is not called here: it would return to the profile view and clear the player just
        // found.
        if (ui_friend->SelectFriendData()) ui_friend->FriendSearchInit(ui_friend->SelectFriendData());
      } else {
        ui_header->Show();
        // Init jumps to the profile view, so the open view is noted first and selected again
        // afterwards. That also clears the chosen player, so a full-size profile closes after a
        // follow or unfollow, and the header hidden for it comes back.
        const int view = ui_friend->SelectViewIndex();
        ui_friend->Init(friends);
        ui_friend->Show();
        ui_friend->SelectView(view);
      }
      is_load_resource = false;
      break;
    }
  }
}

void FriendScene::SendMessageIfEdited() {
  if (!ui_friend->IsMessageUpdate()) return;
  UserDataManager::SetPlayerMessage(ui_friend->CurrentMessage());
  ConnectManager::ConnectUpdatePlayerInfo();
  // Clearing the flag keeps the next action from sending the same message again.
  ui_friend->ClearMessageFlag();
}

void FriendScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  // The shop's Home button changes this scene to Home, so an edited message goes out first.
  if (action == "SwlPlus") SendMessageIfEdited();
  // The shared flow has the first claim on a header action; Back and Home are handled here only if
  // it declines them.
  if (flow_.OnHeader(action)) return;
  if (action == "Back" || action == "Home") {
    SendMessageIfEdited();
    FadeToScene(scene_name::kHome);
  }
}

void FriendScene::UIFriendActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  if (action == "ChangeView") {
    // The panel has already switched views by now, but leaving the profile keeps the edited text
    // and its flag, so the message can still be sent.
    SendMessageIfEdited();
  } else if (action == "Search") {
    SendMessageIfEdited();
    ConnectManager::ConnectFriendSearch(params.Get("Code"), {this, &FriendScene::SearchComplete});
  } else if (action == "SearchDetail") {
    ui_header->Hide();
    ui_friend->UpdateUserInfoView(false);
    // This must come last, because UpdateUserInfoView itself ends in the small view.
    ui_friend->ChangeFullView(true);
  } else if (action == "FullViewBack") {
    ui_header->Show();
    // Selecting the open view again drops the chosen player and closes the full-size profile.
    ui_friend->SelectView(ui_friend->SelectViewIndex());
  } else if (action == "Follow" && ui_friend->SelectFriendData()) {
    const auto& friends = Common().keepFriendData.value_or(std::vector<ApiResponseFriendData>{});
    const auto followed = std::ranges::count(friends, kFollows, &ApiResponseFriendData::status_to_another);
    // Counted from the list last received: with a limit of 30, a player following 29 may add one,
    // and one following 30 gets the notice.
    if (followed < FollowMax()) {
      ConnectManager::ConnectPostFriend({ui_friend->SelectFriendData()->friend_uuid}, {}, {},
                                        {this, &FriendScene::FollowChangeComplete});
    } else {
      CommonScene::ShowNotice(UiText(kFollowLimitText));
    }
  } else if (action == "UnFollow" && ui_friend->SelectFriendData()) {
    ConnectManager::ConnectPostFriend({}, {ui_friend->SelectFriendData()->friend_uuid}, {},
                                      {this, &FriendScene::FollowChangeComplete});
  } else if (action == "EditSupporter") {
    SendMessageIfEdited();
    Common().keepSceneBackData.character_list_back_scene_name = scene_name::kFriend;
    FadeToScene(scene_name::kCharacterList, {{"mode", "partner"}});
  }
}

// An edited message goes out before the recovery.
void FriendScene::UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params) {
  if (is_load_resource || flow_.IsBusy()) return;
  if (action == "OK") SendMessageIfEdited();
  flow_.StaminaListener()(panel, action, params);
}

// Finding nobody can come in two ways: the error shows a notice and leaves the panel as it was,
// while an empty list hides any earlier result.
void FriendScene::SearchComplete(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseFriendBase>();
  if (response && response->ApiError() == api_error::kPlayerNotFound) {
    CommonScene::ShowNotice(UiText(kNotFoundText));
    return;
  }
  const std::vector<ApiResponseFriendData> found = connect.GetPayload<ApiResponseFriendBase>().friends;
  if (found.empty()) {
    ui_friend->FriendSearchInit(std::nullopt);
    return;
  }
  // The player is stored before the load starts, since both RequestPictures and the draw step read
  // them from the panel.
  ui_friend->SetSelectFriendData(found.front());
  StartLoad(ShowSearchResult);
}

// The server refuses a follow beyond the limit as "E-3001", which still reaches here; the player hears of it.
void FriendScene::FollowChangeComplete(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseBase>();
  if (response && response->ApiError() == api_error::kFollowRefused) CommonScene::ShowNotice(UiText(kFollowLimitText));
  // The list is reloaded even after a refusal, so that the panel shows what the server holds.
  ReloadFriends(Redisplay);
}

}  // namespace hexwatch
