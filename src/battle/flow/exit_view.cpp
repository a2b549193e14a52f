/*
 * Runs the screen on which the player gives up a battle. Opening it lets go of the unit in hand
 * and pauses; cancelling puts back the pause state found on opening, and confirming sets the play
 * state to LOSE, from where BattleScene shows the defeat as it does any other.
 */
#include "battle/flow/exit_view.h"

#include "battle/events/battle_event.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/pause_manager.h"
#include "battle/flow/setup_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/input/input_manager.h"
#include "framework/localized_text.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

constexpr int kStaminaReturnedText = 31002;

}  // namespace

void ExitView::OnCreate() {
  BattleInstances::Claim(this);
  mBtnExit->on_click.Add({this, &ExitView::exitButtonListener});
  mBtnOk->on_click.Add({this, &ExitView::DoExit});
  mBtnCancel->on_click.Add({this, &ExitView::ToggleExit});
  mObjExitScreen->SetActive(false);
  SetupManager::RegisterSetupMethod({this, &ExitView::Setup});
}

void ExitView::Setup() {
  // Allows giving up again; DoExit leaves the flag set.
  mStartLoseFlag = false;
  mShowingScreen = false;
  mObjExitScreen->SetActive(false);
}

void ExitView::SetEnableExitButton(bool on) {
  mEnableExitButton = on;
  mBtnExit->object().SetActive(on);
}

void ExitView::exitButtonListener() {
  if (mEnableExitButton && !BattleEvent::instance()->IsFolioRunning()) ToggleExit();
}

void ExitView::ToggleExit() {
  LOG_INFO("Toggle Exit");
  // Once the battle is decided, neither the exit button nor cancel has an effect.
  if (BattleScene::instance()->GetPlayStat() != BattlePlayStat::IN_GAME) return;
  // The sound is chosen before the switch, because showScreen changes the flag.
  SAudio::PlaySE(mShowingScreen ? se_name::kCancel : se_name::kSelect);
  mShowingScreen ? Close() : Open();
  InputManager::Consume();
}

void ExitView::Open() {
  BattleMode::instance()->FinishUnitSelect();
  // Read before SetPauseOnly, so that Close can tell a pause the player had already set from the
  // one made here.
  mPauseMode = PauseManager::instance()->IsPaused();
  PauseManager::instance()->SetPauseOnly();

  // Giving up costs one stamina; a free stage has none to give back.
  const StoryChapterData* chapter = BattleGameManager::CurrentStoryChapterData();
  // A stage that costs 10 shows 9; a cost of 0 or a missing chapter shows 0.
  mTmpMessage->SetText(UiText(kStaminaReturnedText, chapter ? std::max(chapter->NeedStamina - 1, 0) : 0));
  showScreen(true);
}

void ExitView::Close() {
  showScreen(false);
  PauseManager::instance()->UnSetPauseOnly();
  if (mPauseMode) PauseManager::instance()->SetPause();
}

void ExitView::DoExit() {
  LOG_INFO("Do Exit");
  // A second press finds the flag set and does nothing.
  if (std::exchange(mStartLoseFlag, true)) return;
  SAudio::PlaySE(se_name::kDecide);
  showScreen(false);
  BattleScene::instance()->SetPlayStat(BattlePlayStat::LOSE);
}

void ExitView::showScreen(bool shown) {
  mShowingScreen = shown;
  mObjExitScreen->SetActive(shown);
  // The other touchable parts are hidden while the screen is up, and come back with Close or
  // DoExit.
  for (GameObject* part : touchable_parts) part->SetActive(!shown);
}

}  // namespace hexwatch
