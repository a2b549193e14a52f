/*
 * Reports the battle's end to the server, stores the reply and shows the result panel. readyScene
 * picks the character to display and sends the request; the callback updates the user's data and
 * starts Present, which shows newly gained units first and the panel after them. A tap on the
 * panel's background then either offers to follow the supporter or leaves. Much of the input comes
 * from the hand-over data in Common(), so that has to stay intact until endScene clears its part.
 */
#include "battle/result/battle_result_scene.h"

#include "assets/resource_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/map/camera_manager.h"
#include "battle/result/ui_battle_result.h"
#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/random.h"
#include "engine/text/markup.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kFollowing = 1;
constexpr int kFollowTitleText = 15013;
constexpr int kFollowQuestionText = 15014;
constexpr int kFollowRefusedText = 26021;

int SelectedChapterId() {
  const auto& chapter = Common().keepData.SelectedChapterData;
  // 0 stands for no selected chapter.
  return chapter ? chapter->StoryChapterID : 0;
}

}  // namespace

std::string BattleResultScene::getBgmName() {
  return Common().keepResultData.IsGameOver ? "BATTLE_RESULT_LOSE_BGM" : "BATTLE_RESULT_WIN_BGM";
}

bool BattleResultScene::readyScene() {
  // Answers before anything has been changed, so the scene can be asked again until requests and
  // panels are ready.
  if (ConnectManager::IsApiConnecting() || !ArePanelsReady()) return false;
  // Before the reply replaces it.
  param_backup_player_exp = UserDataManager::GetPlayerExp();
  select_character_id = selectCharacter();
  // The character may be one that the player doesn't own, such as a guest, and then counts as not
  // promoted.
  const UserCharacterData* owned = UserDataManager::GetCharacterData(select_character_id);
  select_character_promotion_num = owned ? owned->PromotionNum : 0;
  ui_battle_result->SetUIActionCallListener({this, &BattleResultScene::UIBattleResultActionListener});
  // The result can also open without a battle, and then there is no camera or listener to switch.
  if (BattleScene* battle = BattleScene::instance()) {
    LOG_INFO("Battle Result: Called From Battle");
    battle->ActiveMainCamera();
    CameraManager::instance()->SetBattleAudioListenerActive(false);
  }
  startConnectBattleClear();
  return true;
}

// Guests take precedence over the player's party, and the last tutorial stage with guests has a
// fixed character. Otherwise a member is drawn at random: the upper bound must be exclusive, so
// that four members give an index from 0 to 3. An empty party gives Invalid.
UnitID BattleResultScene::selectCharacter() {
  const auto& guests = Common().keepGuestPartyData;
  if (guests && SelectedChapterId() == MasterConstants::LAST_TUTORIAL_STAGE_ID) return UnitID::elaine;
  const std::vector<UnitID> party =
      guests ? guests->GetIdArray() : UserDataManager::GetParty(Common().keepData.SelectedPartyID);
  return party.empty() ? UnitID::Invalid : party[Random::Range(0, static_cast<int>(party.size()))];
}

void BattleResultScene::startConnectBattleClear() {
  // The flag is raised in the same step that tests it, so a second call sends nothing while the
  // first request is open. It also keeps IsBusy true until the callback lowers it.
  if (std::exchange(is_connect_stage_clear, true)) return;
  const ApiConnectCallback done{this, &BattleResultScene::connectBattleClearCallback};
  const HandOver::KeepResultData& result = Common().keepResultData;
  // A battle skipped by ticket sends the ticket and the party in place of the battle's outcome.
  if (Common().keepData.IsSkipTicket) {
    ConnectManager::ConnectBattleEnd(SelectedChapterId(), MasterDataManager::SKIP_TICKET_ID,
                                     Common().keepData.SelectedPartyID, done);
  } else {
    ConnectManager::ConnectBattleEnd(SelectedChapterId(), !result.IsGameOver, !result.IsNoDamage, !result.IsNoUnitDeath,
                                     done);
  }
}

void BattleResultScene::connectBattleClearCallback(ApiConnect& connect) {
  const ApiResponseBattleEnd& response = connect.GetPayload<ApiResponseBattleEndBase>();
  ConnectManager::UpdateUnits(response.units);
  ConnectManager::UpdateItems(response.items);
  if (!response.new_units.empty()) ConnectManager::UpdateUnits(response.new_units);
  UserDataManager::UpdateStageStatus(response.quest.chapter_id,
                                     static_cast<UserStoryData::StageStatus>(response.quest.status));
  is_connect_stage_clear = false;
  StartRoutine(Present(response));
}

// Takes the reply by value, because the routine goes on for many frames after the callback whose
// connection held it.
Routine BattleResultScene::Present(ApiResponseBattleEnd response) {
  std::vector<UnitID> new_units;
  new_units.reserve(response.new_units.size());
  for (const ApiResponseUnitData& unit : response.new_units) new_units.push_back(UnitID{unit.unit_id});
  if (!new_units.empty()) co_await PresentNewUnits(new_units);

  // Only now: that presentation releases every full picture when it ends.
  ResourceManager& resources = ResourceManager::Instance();
  // Pictures are numbered from 1, so an unpromoted character has picture 1 and one promoted twice
  // has picture 3.
  const int picture = select_character_promotion_num + 1;
  if (select_character_id != UnitID::Invalid) resources.LoadFULL(select_character_id, picture);
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });

  // Gets the experience saved in readyScene, as the user's data may hold the new amount by now.
  ui_battle_result->Init(param_backup_player_exp, select_character_id, !Common().keepResultData.IsGameOver, response);
  ui_battle_result->SetCharacterImage(resources.GetFULL(select_character_id, picture));
  ui_battle_result->SetCharacterPositionScale(select_character_id, select_character_promotion_num);
  ui_battle_result->Show();
  ConnectManager::ClearDownloadProgress();
}

Routine BattleResultScene::PresentNewUnits(std::vector<UnitID> units) {
  for (const UnitID unit : units) ResourceManager::Instance().LoadFULL(unit, 1);
  // The pictures must have arrived before the other scene opens.
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  HandOver::KeepGachaData& shown = Common().keepGachaData;
  shown.GachaResultList = units;
  // The lists run parallel to the units: three units need three ranks and three flags.
  shown.RankList.assign(units.size(), 1);
  shown.IsNewList.assign(units.size(), true);
  shown.IsRankup = false;
  // Handed over before the scene is added, so it is in place when that scene starts.
  shown.ResultSceneCallback = {this, &BattleResultScene::UnitGetCallback};
  SceneManager::AddScene(scene_name::kGachaResult);
  // Reads the scene's state instead of assuming success. If the scene didn't become active, the
  // wait below passes at once and the result still appears.
  presenting_units_ = SceneManager::IsActiveScene(scene_name::kGachaResult);
  co_await WaitWhile([&] { return presenting_units_; });
}

bool BattleResultScene::IsBusy() const { return ConnectManager::IsApiConnecting() || is_connect_stage_clear; }

void BattleResultScene::UIBattleResultActionListener(UIBase&, std::string_view action, const Params&) {
  // Ignores taps while a request is open or the scene is closing, so neither the dialog nor the
  // departure is started twice.
  if (IsBusy() || IsEnding() || ParseEnum<UIBattleResult::Action>(action) != UIBattleResult::Action::BGTap) return;
  if (!OfferToFollowSupporter()) Leave();
}

bool BattleResultScene::OfferToFollowSupporter() {
  const auto& supporter = Common().keepSelectSupporter;
  // No offer is made for a missing supporter, one without an id, or one who is followed already.
  // The caller then leaves directly.
  if (!supporter || supporter->uuid.empty() || supporter->friend_info.status_to_another == kFollowing) return false;
  // The name is player text put into marked-up text, so it is escaped to appear as typed.
  CommonScene::ShowYesNoDialog(UiText(kFollowTitleText), UiText(kFollowQuestionText, EscapeMarkup(supporter->name)),
                               {this, &BattleResultScene::UIDialogActionListener}, false);
  return true;
}

void BattleResultScene::UIDialogActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy()) return;
  // Takes the supporter out of the hand-over data whatever the answer was. The next tap on the
  // panel therefore finds nobody to offer and leaves the scene.
  const auto supporter = std::exchange(Common().keepSelectSupporter, std::nullopt);
  if (supporter && action == "Yes")
    ConnectManager::ConnectPostFriend({supporter->uuid}, {}, {}, {this, &BattleResultScene::ConnectPostFriendComplete});
  CommonScene::HideDialog();
}

void BattleResultScene::ConnectPostFriendComplete(ApiConnect& connect) {
  // Just this error code brings up a notice; other answers show nothing here.
  if (connect.GetResponse<ApiResponseBase>()->ApiError() == "E-3001")
    CommonScene::ShowNotice(UiText(kFollowRefusedText));
}

void BattleResultScene::Leave() {
  CloseScene();
  // Without a battle scene underneath, closing this scene is enough.
  if (!SceneManager::ContainsScene(scene_name::kBattle)) return;
  // The story follows a defeat too.
  const auto& chapter = Common().keepData.SelectedChapterData;
  FadeManager::Out();
  // A chapter with a closing scenario goes to the folio scene, which is given the stage selection
  // as its next scene. Other chapters go to the stage selection directly.
  if (chapter && !chapter->ClearBattleScenarioLabel.empty()) {
    Common().keepScenarioLabel = chapter->ClearBattleScenarioLabel;
    SceneManager::ChangeScene(scene_name::kBattle, scene_name::kFolio, {{"next_scene_name", scene_name::kSelectStage}});
  } else {
    SceneManager::ChangeScene(scene_name::kBattle, scene_name::kSelectStage);
  }
}

bool BattleResultScene::endScene() {
  Common().ClearBattleCompanions();
  // Takes the picture off the panel before the pictures are released, so the panel doesn't go on
  // using a released one.
  ui_battle_result->SetCharacterImage(nullptr);
  ResourceManager::Instance().ReleaseAllSSP();
  ResourceManager::Instance().ReleaseAllFULL();
  return true;
}

}  // namespace hexwatch
