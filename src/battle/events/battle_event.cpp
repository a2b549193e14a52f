/*
 * Runs a stage's script beside the battle, one instruction after another. In each frame
 * updateMethod carries out the instruction at mPtrCode, and the answer of execCode decides whether
 * the next one follows at once, in the next frame, or not yet. Waits ask the battle anew each
 * frame, while a story runs in its own scene, followed by a routine that reports back through
 * mFolioRunning. When the script ends, endBattleEvent lifts the restrictions it may have left
 * behind.
 */
#include "battle/events/battle_event.h"

#include "assets/battle_resource_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/exit_view.h"
#include "battle/flow/play_speed_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_direction.h"
#include "battle/input/place_position.h"
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "data/battle/stage_data.h"
#include "engine/core/resources.h"
#include "framework/input/input_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/story_mailbox.h"

namespace hexwatch {
namespace {

using namespace battle_services;

bool IsInPlay() { return BattleScene::instance()->GetPlayStat() == BattlePlayStat::IN_GAME; }

// What the script did, once an instruction is through.
void LogDone(const BattleEventScript::Code& ep) {
  using Inst = BattleEventScript::Inst;
  const bool flag = ep.f0 != 0;
  const int n = ToInt(ep.f0);
  switch (ep.inst) {
    // clang-format off
    case Inst::WaitFolioEnd:         LOG_INFO("Bev: Folio end"); break;
    case Inst::WaitEnemy:
    case Inst::WaitKillEnemy:        LOG_INFO("Bev: 見つけたよ! {}", ep.str); break;
    case Inst::WaitKillEnemyCount:   LOG_INFO("Bev: 殺した数が指定を超えた {} : {}", Enemies().AllDeadEnemies(), n); break;
    case Inst::WaitPlaceUnit:        LOG_INFO("Bev: unitが置かれた {}", ToString(ep.uid0)); break;
    case Inst::SetModeTutorial:      LOG_INFO("Bev: Tutorial mode: {}", flag); break;
    case Inst::SetForcedTouchUnitID: LOG_WARNING("Bev: 強制出撃モード {}", ToString(ep.uid0)); break;
    case Inst::SetForcedPutOnColRow: LOG_INFO("Bev: 座標指定 {} , {}", n, ToInt(ep.f1)); break;
    case Inst::SetForcedDirection:   LOG_INFO("Bev: 方向指定 {}", n); break;
    case Inst::WaitAppearedForcedTouchUnitID: LOG_INFO("Bev: forced Unitが選択された!"); break;
    case Inst::SetNoRetreat:         LOG_INFO("Bev: 撤退不可設定 {}", flag); break;
    case Inst::SetLockNextPlayState: LOG_INFO("Bev: 勝敗遅延 {}", flag); break;
    case Inst::SetShowAllHeader:     LOG_INFO("Bev: ヘッダー表示設定 {}", flag); break;
    case Inst::AddCost:              LOG_INFO("Bev: コスト追加 {}", n); break;
    default:                         break;
      // clang-format on
  }
}

bool IsJustDecided() {
  const BattlePlayStat state = BattleScene::instance()->GetPlayStat();
  return state == BattlePlayStat::WIN || state == BattlePlayStat::LOSE;
}

}  // namespace

void BattleEvent::Setup() {
  const std::string& stage = BattleGameManager::CurrentStageData()->StageName;
  LOG_INFO("Searching Battle Event at {}", stage);
  const auto* script = BattleResourceManager::Instance().AssetLoad_GetBattleEventScriptData(stage);
  // Run takes the script by value, so the event works on its own copy. A stage without a script
  // registers nothing.
  if (instance() && script) instance()->Run(*script);
}

void BattleEvent::Run(BattleEventScript::Script script) {
  mScriptData = std::move(script);
  UpdateManager::RegisterUpdateMethod({this, &BattleEvent::updateMethod});
}

void BattleEvent::updateMethod(float) {
  // In any other state the script stands still and keeps its place. A battle just won or lost
  // still lets it go on, for instance to a closing story.
  if (mEndEvent || !(IsInPlay() || IsJustDecided())) return;
  for (Then then = Then::Continue; then == Then::Continue;) {
    TakeStoryValue();
    // Running off the end of the script counts as an End instruction.
    then = mPtrCode < mScriptData.size() ? execCode(mScriptData[mPtrCode]) : Then::End;
    if (then == Then::End) return endBattleEvent();
    // The pointer stays where it is, so the same instruction is asked again in the next frame.
    // NextFrame, by contrast, logs and advances below before the loop ends.
    if (then == Then::Wait) break;
    LogDone(mScriptData[mPtrCode]);
    ++mPtrCode;
  }
}

// The story may hand the battle a number: what its line points at, which the tutorial's guide marks.
void BattleEvent::TakeStoryValue() {
  // Null while no story is open, or when its scene hands over no number.
  auto* mailbox = dynamic_cast<StoryMailbox*>(mFolioScene.get());
  if (!mailbox || !mailbox->isFolioFrom()) return;
  mStoryMark = mailbox->getFolioFrom();
  LOG_INFO("Bev: Folio from {}", mStoryMark);
}

const BattleEventScript::Code* BattleEvent::Awaiting() const {
  return !mEndEvent && mPtrCode < mScriptData.size() ? &mScriptData[mPtrCode] : nullptr;
}

BattleEvent::Then BattleEvent::execCode(const Code& ep) {
  using Inst = BattleEventScript::Inst;
  // One field serves as switch or as number, and the instruction decides which is read: AddCost
  // with 10 adds 10, SetNoRetreat with 1 turns the ban on.
  const bool flag = ep.f0 != 0;
  const int number = ToInt(ep.f0);
  switch (ep.inst) {
    case Inst::StartFolio:
      return StartStory(ep);
    case Inst::WaitFolioEnd:
      return AwaitStoryEnd();
    case Inst::WaitEnemy:
      return AwaitBattle(Enemies().isInLiveEnemy(ep.str));
    case Inst::WaitKillEnemyCount:
      return AwaitBattle(Enemies().AllDeadEnemies() >= number);
    case Inst::WaitPlaceUnit:
      return AwaitBattle(Units().IsUnitLived(ep.uid0) != nullptr);
    case Inst::WaitKillEnemy:
      return AwaitBattle(Enemies().IsInDeadEnemy(ep.str));
    case Inst::WaitAppearedForcedTouchUnitID:
      return AwaitForcedPanel();
    case Inst::SetModeTutorial:
      flag ? PlaySpeedManager::instance()->StartTutorial() : PlaySpeedManager::instance()->EndTutorial();
      return Then::NextFrame;
    case Inst::End:
      return Then::End;

    // The instructions from here on take effect at once and let the next one follow in the same
    // frame, so a row of settings is in place together.
    case Inst::SetForcedTouchUnitID:
      UnitPanelHolder::Manipulator().SetForcedTouchUnitID(ep.uid0);
      break;
    case Inst::SetForcedPutOnColRow:
      LogicMapManager::Manipulator().SetForcedPutOnColRow({number, ToInt(ep.f1)});
      break;
    case Inst::SetForcedDirection:
      PlaceDirection::Manipulator().SetForcedDirection(number);
      break;
    case Inst::UnsetForced:
      offForcedAll();
      break;
    case Inst::SetNoRetreat:
      PlaceDirection::instance()->SetNoRetreat(flag);
      break;
    case Inst::SetLockNextPlayState:
      BattleScene::instance()->SetLockNextPlayStateByEvent(flag);
      break;
    case Inst::SetShowAllHeader:
      showAllHeader(flag);
      break;
    case Inst::AddCost:
      Cost().AddCost(number);
      break;
    case Inst::None:
      break;
  }
  return Then::Continue;
}

// A decided battle stands still, so what has not happened by then never will.
BattleEvent::Then BattleEvent::AwaitBattle(bool happened) {
  // This is checked before the state of play, so a condition met by the very kill that decides the
  // battle still counts, and the script goes on.
  if (happened) return Then::NextFrame;
  return IsInPlay() ? Then::Wait : Then::End;
}

BattleEvent::Then BattleEvent::AwaitForcedPanel() {
  // Panels count only while the battle is in play. Once it is decided, this is false and
  // AwaitBattle ends the script.
  const bool picked = IsInPlay() && UnitPanelHolder::Manipulator().IsAppearedForcedTouchUnitID();
  if (picked) {
    BattleMode::instance()->ChangeSubModePanelSelect();
    // The cell that the tutorial is about to point at glows while it is told of.
    PlacePosition::instance()->ShowPlaceableCells();
  }
  return AwaitBattle(picked);
}

BattleEvent::Then BattleEvent::StartStory(const Code& ep) {
  startFolioEvent(ep.str);
  // A nonzero value makes the story hold the battle: input is off and the speed is at pause.
  // AwaitStoryEnd undoes both, as does the end of the script. With zero the battle runs on behind
  // the story.
  if (ep.f0 != 0) {
    InputManager::Disable();
    PlaySpeedManager::instance()->SetPauseSpeed();
  }
  return Then::NextFrame;
}

BattleEvent::Then BattleEvent::AwaitStoryEnd() const {
  if (mFolioRunning) return Then::Wait;
  Resources::ReleaseUnused();
  InputManager::Enable();
  PlaySpeedManager::instance()->ResumeUnlessPaused();
  BattleScene::instance()->PlayBGM();
  return Then::NextFrame;
}

void BattleEvent::startFolioEvent(std::string scenario) {
  // Set before the routine starts, so that a WaitFolioEnd right after it does not take a story
  // that is still loading for a finished one.
  mFolioRunning = true;
  StartRoutine(FolioKicker(std::move(scenario)));
}

// The scenario is taken by value because a coroutine keeps its own copy across the waits; a
// reference could outlast the caller's string.
Routine BattleEvent::FolioKicker(std::string scenario) {
  using scene_name::kFolio;
  SceneManager::AddScene(kFolio, {{"scenariokey", scenario}});
  // A story that is over before it was seen active counts as seen.
  co_await WaitUntil(
      [] { return SceneManager::GetActiveSceneName() == kFolio || !SceneManager::IsActiveScene(kFolio); });
  // Empty if the story is already over. The waits below then pass quickly, and the flag is cleared
  // all the same.
  mFolioScene = SceneManager::GetSceneBase(kFolio);
  LOG_INFO("Bev: Folio {} {}", scenario, mFolioScene ? "open" : "gone");
  co_await NextFrame();
  co_await WaitWhile([] { return SceneManager::IsActiveScene(kFolio); });
  mFolioScene = nullptr;
  mFolioRunning = false;
  // The mark belongs to the story that sent it, so it must not carry over into the next one.
  mStoryMark = 0;
}

void BattleEvent::endBattleEvent() {
  LOG_INFO("Battle Event End");
  offForcedAll();
  showAllHeader(true);
  InputManager::Enable();
  PlaySpeedManager::instance()->EndTutorial();
  PlaySpeedManager::instance()->ResumeUnlessPaused();
  UpdateManager::UnregisterUpdateMethod({this, &BattleEvent::updateMethod});
  // No later instruction can release a lock that the script has left on, so it is released here.
  BattleScene::instance()->SetLockNextPlayStateByEvent(false);
  // From now on updateMethod returns at once and Awaiting answers null, wherever the pointer
  // stands.
  mEndEvent = true;
}

void BattleEvent::offForcedAll() {
  UnitPanelHolder::Manipulator().SetManipulate(false);
  LogicMapManager::Manipulator().SetManipulate(false);
  PlaceDirection::Manipulator().SetManipulate(false);
  // The ban on retreat goes together with the forced choices. A script that wants to keep it has
  // to set it again after UnsetForced.
  if (PlaceDirection* ring = PlaceDirection::instance()) ring->SetNoRetreat(false);
}

void BattleEvent::showAllHeader(bool flag) {
  // The exit button, the play speed and the pause button are shown or hidden together, and
  // endBattleEvent brings them back whatever the script has hidden.
  ExitView::instance()->SetEnableExitButton(flag);
  mObjPlaySpeed->SetActive(flag);
  mBtnPause->SetActive(flag);
}

}  // namespace hexwatch
