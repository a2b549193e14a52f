// The stage selection's own end of a chapter: a chapter that is only story, which it starts and finishes itself around
// the story scene, and a skip ticket, for which it adds the battle result over itself.
#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/api/requests.h"
#include "net/api/responses.h"
#include "net/connect_manager.h"
#include "scenes/outgame/select_stage/select_stage_rewards.h"
#include "scenes/outgame/select_stage/select_stage_scene.h"
#include "scenes/outgame/select_stage/ui_chapter_list.h"
#include "scenes/outgame/select_stage/ui_select_stage.h"

namespace hexwatch {
namespace {

using enum SelectStageScene::ResultStep;
using StageStatus = UserStoryData::StageStatus;

constexpr int kQuestRefusedText = 13015;
}  // namespace

// Answers the yes/no question that the chapter list's "SelectEpisode" raises. Only "Yes" for a
// chapter with a scenario before the battle sends the start request; any other answer just closes
// the dialog. A call that comes while the scene is busy, or without an action, returns first and
// leaves the dialog as it is.
void SelectStageScene::UIDialogActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  const StoryChapterData* chapter = SelectedChapter();
  if (action == "Yes" && chapter && !chapter->BeforeBattleScenarioLabel.empty()) {
    UserDataManager::UpdateLastPlayStageData(chapter->StoryCategoryID, chapter->StoryID, chapter->StoryFieldID,
                                             chapter->StoryChapterID, false);
    ConnectManager::ConnectBattleStart(chapter->StoryChapterID, ApiBattleStart::kNoParty, "", 0, false,
                                       {this, &SelectStageScene::StoryChapterStartCallback});
  }
  CommonScene::HideDialog();
  CommonScene::HideDialogDebugButton();
}

// A refused start keeps the player in this scene. Otherwise the story scene is told what to play
// and to come back here afterwards.
void SelectStageScene::StoryChapterStartCallback(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseBattleStartBase>();
  if (response && response->ApiError() == api_error::kQuestRefused) {
    ShowQuestRefused();
    return;
  }
  const StoryChapterData* chapter = SelectedChapter();
  if (!chapter) return;
  Common().keepScenarioLabel = chapter->BeforeBattleScenarioLabel;
  // The id outlives the change of scene in the hand-over. On the way back awakeScene moves it into
  // param_clear_chapter_id, and readyScene uses it to finish the chapter.
  Common().keepStoryData.clear_chapter_id = chapter->StoryChapterID;
  FadeToScene(scene_name::kFolio, {{"next_scene_name", scene_name::kSelectStage}});
}

void SelectStageScene::ShowQuestRefused() {
  CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(kQuestRefusedText),
                          {this, &SelectStageScene::UIDialogErrorActionListener}, false);
}

void SelectStageScene::UIDialogErrorActionListener(UIBase&, std::string_view, const Params&) {
  CommonScene::HideDialog();
}

// Fills the result flags and picks the first step for updateBattleResult. Without a ticket the
// flags follow star_num: 2 gives IsNoDamage alone, 3 adds IsNoUnitDeath and 4 adds
// Is4StarChallenge. With a ticket star_num is not read and the flags are fixed. A second call
// during a running result does nothing.
void SelectStageScene::startBattleResult(bool battle_nothing, int star_num, bool is_skip_ticket) {
  if (is_battle_result) return;
  HandOver& hand_over = Common();
  hand_over.keepResultData.IsGameOver = false;
  if (is_skip_ticket) {
    hand_over.keepResultData.Is4StarChallenge = false;
    hand_over.keepResultData.IsNoDamage = true;
    hand_over.keepResultData.IsNoUnitDeath = true;
    hand_over.keepData.IsSkipTicket = true;
    SceneManager::AddScene(scene_name::kBattleResult);
    battle_result_seq = WAIT_BATTLE_RESULT;
  } else {
    hand_over.keepResultData.Is4StarChallenge = star_num == 4;
    hand_over.keepResultData.IsNoDamage = star_num > 1;
    hand_over.keepResultData.IsNoUnitDeath = star_num > 2;
    hand_over.keepData.IsSkipTicket = false;
    // The early return below leaves is_battle_result false, so no request goes out, and readyScene
    // sees that it has to update the statuses and open the symbols itself.
    if (battle_nothing) {
      // A story that has all its stars is read again for its own sake.
      if (UserDataManager::GetStageStatus(param_clear_chapter_id) > StageStatus::STAR3) return;
      battle_result_seq = START_QUEST;
    } else {
      SceneManager::AddScene(scene_name::kBattleResult);
      battle_result_seq = WAIT_BATTLE_RESULT;
    }
  }
  is_battle_result = true;
}

// Moves at most one step per call and stands still while a request is under way. With the result
// scene the path is WAIT_BATTLE_RESULT, then CLOSING. A story chapter goes from START_QUEST
// through FINISH_QUEST to WAIT_ITEM_GET, the callbacks bridging the two waits between them, and
// then either straight to CLOSING or first through the unit steps.
void SelectStageScene::updateBattleResult() {
  if (!is_battle_result || ConnectManager::IsApiConnecting()) return;
  const HandOver::KeepResultData& result = Common().keepResultData;
  switch (battle_result_seq) {
    case WAIT_BATTLE_RESULT:
      if (!SceneManager::IsActiveScene(scene_name::kBattleResult)) battle_result_seq = CLOSING;
      break;
    case START_QUEST:
      ConnectManager::ConnectBattleStart(param_clear_chapter_id, ApiBattleStart::kNoParty, "", 0, false,
                                         {this, &SelectStageScene::connectBattleStartCallback});
      battle_result_seq = WAIT_QUEST_START;
      break;
    case FINISH_QUEST:
      // The request takes the opposite of the stored flags. A story chapter started with four
      // stars has IsGameOver false and both other flags true, so it sends true, false, false.
      ConnectManager::ConnectBattleEnd(param_clear_chapter_id, !result.IsGameOver, !result.IsNoDamage,
                                       !result.IsNoUnitDeath, {this, &SelectStageScene::connectBattleClearCallback});
      battle_result_seq = WAIT_QUEST_FINISH;
      break;
    // If the answer held no items to show, no effect scene was added and this step passes straight
    // on. New units wait until the item effect is gone.
    case WAIT_ITEM_GET:
      if (SceneManager::IsActiveScene(scene_name::kItemGetEffect)) break;
      battle_result_seq = battle_result_get_unit_list ? HAND_OVER_UNITS : CLOSING;
      break;
    case HAND_OVER_UNITS: {
      HandOver::KeepGachaData& gacha = Common().keepGachaData;
      gacha.ResultSceneCallback = {this, &SelectStageScene::UnitGetCallback};
      gacha.GachaResultList = *battle_result_get_unit_list;
      // Both lists run parallel to GachaResultList and need its length: three new units give three
      // ranks of 1 and three true flags.
      gacha.RankList.assign(gacha.GachaResultList.size(), 1);
      gacha.IsNewList.assign(gacha.GachaResultList.size(), true);
      gacha.IsRankup = false;
      for (const UnitID unit : gacha.GachaResultList) {
        ResourceManager::Instance().LoadFULL(unit, 1);
        ResourceManager::Instance().LoadSSP(unit, 1);
      }
      battle_result_seq = SHOW_UNITS;
      break;
    }
    case SHOW_UNITS:
      // The pictures requested in the step before must have arrived before the overlay that shows
      // them is added.
      if (ConnectManager::IsAssetConnect()) break;
      SceneManager::AddScene(scene_name::kGachaResult);
      battle_result_seq = WAIT_UNITS;
      break;
    case RELEASE_UNITS:
      ResourceManager::Instance().ReleaseAllSSP();
      ResourceManager::Instance().ReleaseAllFULL();
      battle_result_seq = CLOSING;
      break;
    case CLOSING:
      CloseBattleResult();
      break;
    default:  // The steps that a request's answer or the unit overlay moves on.
      break;
  }
}

// A refusal ends the run here. Clearing is_battle_result lets the panels take input again, and
// zeroing both ids keeps the refused chapter from being taken for a cleared one.
void SelectStageScene::connectBattleStartCallback(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseBattleStartBase>();
  if (response && response->ApiError() == api_error::kQuestRefused) {
    ShowQuestRefused();
    is_battle_result = false;
    param_clear_chapter_id = 0;
    Common().keepStoryData.clear_chapter_id = 0;
    return;
  }
  battle_result_seq = FINISH_QUEST;
}

// Brings the held units, items and stage status up to date before anything is shown. An answer
// without a result skips all that, and with the unit list just reset the run then goes on to
// CLOSING.
void SelectStageScene::connectBattleClearCallback(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseBattleEndBase>();
  battle_result_get_unit_list.reset();
  if (response && response->ret) {
    const ApiResponseBattleEnd& result = *response->ret;
    ConnectManager::UpdateUnits(result.units);
    ConnectManager::UpdateItems(result.items);
    if (!result.new_units.empty()) ConnectManager::UpdateUnits(result.new_units);
    UserDataManager::UpdateStageStatus(result.quest.chapter_id, static_cast<StageStatus>(result.quest.status));
    if (!result.new_units.empty()) {
      // The list exists only when there are new units; its mere presence is what WAIT_ITEM_GET
      // tests to choose the unit steps.
      battle_result_get_unit_list.emplace();
      for (const ApiResponseUnitData& unit : result.new_units) battle_result_get_unit_list->push_back(unit.UnitId());
    }
    const std::vector<ApiResponseRewardData> shown = FirstClearItemsToShow(result, MasterDataManager::GetAllItemData());
    if (!shown.empty()) {
      // Each item becomes a numbered pair of keys: two items give MaxNum 2 with 0_ItemID, 0_Num,
      // 1_ItemID and 1_Num.
      Params params{{"MaxNum", std::ssize(shown)}};
      for (int i = 0; i < std::ssize(shown); ++i) {
        params.Set(std::to_string(i) + "_ItemID", shown[i].item_id);
        params.Set(std::to_string(i) + "_Num", shown[i].qty);
      }
      SceneManager::AddScene(scene_name::kItemGetEffect, params);
    }
  }
  battle_result_seq = WAIT_ITEM_GET;
}

// Counts only while the overlay is awaited, so a call at another step can't throw the sequence
// back to releasing.
void SelectStageScene::UnitGetCallback() {
  if (battle_result_seq == WAIT_UNITS) battle_result_seq = RELEASE_UNITS;
}

// Does the closing work that readyScene left out when a result was started. The order matters: the
// info panel needs the chapter id and the ticket flag before they are cleared, and
// is_battle_result falls last, which ends IsBusy for this run.
void SelectStageScene::CloseBattleResult() {
  HandOver& hand_over = Common();
  ApplyHeaderButtons();
  if (hand_over.keepData.IsSkipTicket) ui_chapter_list->ShowInfoPanel(param_clear_chapter_id);
  CommonScene::UpdateClearOpenStageStatus();
  CommonScene::UpdateFieldStatus();
  ShowExchange();
  ui_select_stage->StartSymbolOpen();
  param_clear_chapter_id = 0;
  hand_over.keepStoryData.clear_chapter_id = 0;
  hand_over.keepData.IsSkipTicket = false;
  PlayBGM(true);
  is_battle_result = false;
}

}  // namespace hexwatch
