// The rules half of BattleGameManager.
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/play_speed_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/enemy_kills_view.h"
#include "battle/hud/life_view.h"
#include "battle/overlays/non_canvas_ui_manager.h"
#include "battle/units/unit_entity_manager.h"
#include "data/battle/stage_data.h"
#include "data/battle/unit_char_def.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace hexwatch {

const StoryChapterData* BattleGameManager::CurrentStoryChapterData() {
  const auto& chapter = instance()->mCurrentStoryChapterData;
  return chapter ? &*chapter : nullptr;
}

// Null until StartRules has stored a stage. The map belongs to that stage, so the raw pointer is
// only good while the manager holds it.
const LogicMapData* BattleGameManager::LogicMap() {
  const StageData* stage = CurrentStageData();
  return stage ? stage->mLogicMapData.get() : nullptr;
}

// The view borrows the stage's own string and must not outlive the stage; without a stage it is
// empty.
std::string_view BattleGameManager::GetStageName() const {
  return mCurrentStageData ? mCurrentStageData->StageName : std::string_view();
}

// Sets the counters that CheckWinLose compares, so it has to run before SetUpCounters shows them.
// A stage without a wave gets MaxEnemies 0, which counts as won at the first check as long as
// there is life left.
void BattleGameManager::StartRules(std::shared_ptr<StageData> stage) {
  mBattleParam = {.MaxLife = stage->Life,
                  .CurrentLife = stage->Life,
                  .MaxEnemies = stage->mEnemyWave ? stage->mEnemyWave->GetTotalEnemyCount() : 0};
  mUnitDeathCount = 0;
  LOG_INFO("Init battle route: {}", stage->StageName);
  mRouteManager = std::make_unique<hexwatch::RouteManager>(*stage->mLogicMapData);
  // Moved last, because the lines above still read the stage through this pointer.
  mCurrentStageData = std::move(stage);
}

// Starts from a cleared ex_, so at most one condition is held in it at a time. startByCommon calls
// it with type -1 to clear it, then again with the chapter's own type for a four-star challenge.
void BattleGameManager::setExParam(int type, float param) {
  LOG_DEBUG(" 星４ parameter Set Type={} : {}", type, param);
  ex_ = {};
  switch (static_cast<ExCondition>(type)) {
    // clang-format off
    case ExCondition::EnemyHP:        ex_.exEneHP = param;     LOG_DEBUG("EX: 敵 HP+{}", param); break;
    case ExCondition::EnemyAttack:    ex_.exEneAttack = param; LOG_DEBUG("EX: 敵 攻+{}", param); break;
    case ExCondition::EnemyDefense:   ex_.exEneDefense = param; LOG_DEBUG("EX: 敵 防+{}", param); break;
    case ExCondition::EnemySpeed:     ex_.exEneSpeed = param;  LOG_DEBUG("EX: 敵 速+{}", param); break;
    case ExCondition::NoCostRecovery: LOG_DEBUG("EX: 指定不可 {}", type); break;
    case ExCondition::AllyCost:       ex_.exPlCost = param;    LOG_DEBUG("EX: 味 Cost↑ {}", type); break;
    case ExCondition::AllyHP:         ex_.exPlHP = param;      LOG_DEBUG("EX: 味 HP+{}", param); break;
    case ExCondition::AllyAttack:     ex_.exPlAttack = param;  LOG_DEBUG("EX: 味 攻+{}", param); break;
    case ExCondition::AllyDefense:    ex_.exPlDefense = param; LOG_DEBUG("EX: 味 防+{}", param); break;
    case ExCondition::SpGain:         ex_.exSpAdd = param;     LOG_DEBUG("EX: SP{}", param); break;
    case ExCondition::CostSpeed:
      // The cost view keeps this value itself; it is no part of ex_.
      CostView::instance()->exCostSpeed = param;
      LOG_DEBUG("EX: SP{}", param);
      LOG_WARNING("COST SPEED= {}", param);
      break;
    case ExCondition::ClassLimit:
      // The number is kept as text without decimals, so 12.0 is stored as "12".
      ex_.mExLimitPattern = FormatNumber(param, "F0");
      LOG_WARNING("EX: Class= {}", ex_.mExLimitPattern);
      break;
    default: LOG_DEBUG("EX: なにもないよ"); break;
      // clang-format on
  }
}

// Defeat is tested first: if the last enemy also takes the last life, the battle is lost. With 40
// enemies, progress 39 is still IN_GAME and 40 is WIN.
BattlePlayStat BattleGameManager::CheckWinLose() const {
  if (mBattleParam.CurrentLife <= 0) return BattlePlayStat::LOSE;
  return mBattleParam.CurrentProgress >= mBattleParam.MaxEnemies ? BattlePlayStat::WIN : BattlePlayStat::IN_GAME;
}

// BattleScene calls this once, on the step from WIN to WIN_WAIT. The overlay is reset before it is
// started, and WIN_WAIT then lasts until it reports that it has finished.
void BattleGameManager::StartWin() {
  LOG_DEBUG("Win!!!");
  BattleMode::instance()->FinishUnitSelect();  // Or its coloured cells would stay under the victory.
  PlaySpeedManager::Setup();
  UnitEntityManager::instance()->StartWinProcess();
  EnemyEntityManager::instance()->KillAllEnemies();
  NonCanvasUIManager::instance()->ResetUI();
  NonCanvasUIManager::instance()->StartUI(NonCanvasUIManager::MODE::WINGAME);
}

void BattleGameManager::StartGameOver() {
  LOG_DEBUG("Lose!!!");
  PlaySpeedManager::Setup();
  NonCanvasUIManager::instance()->ResetUI();
  NonCanvasUIManager::instance()->StartUI(NonCanvasUIManager::MODE::LOSEGAME);
}

// Life may drop below zero when several enemies get through in one frame, which is why
// CheckWinLose tests for <= 0. The count goes on even when there is no view to show it.
void BattleGameManager::DamageLife() {
  --mBattleParam.CurrentLife;
  if (LifeView* view = LifeView::instance()) view->SetLife(mBattleParam.CurrentLife);
}

void BattleGameManager::AddExit() {
  ++mBattleParam.CurrentProgress;
  if (EnemyKillsView* view = EnemyKillsView::instance()) view->SetKillsCount(mBattleParam.CurrentProgress);
}

// Looked up by the base unit, so a unit and its alternate form share one count. A unit that is not
// in the table gets the default answer, which is different from being listed with 0 remaining.
BattleGameManager::SkillLimit BattleGameManager::CanUseLimitedSkill(UnitID unit) const {
  const auto found = LimitedSkillsInBattle.find(UnitCharDef::GetBaseUnitID(unit));
  if (found == LimitedSkillsInBattle.end()) return {};
  return {.listed = true, .remaining = found->second};
}

// Does nothing for an unlisted unit. It does not stop at zero, so CanUseLimitedSkill has to be
// asked beforehand.
void BattleGameManager::UseLimitedSkill(UnitID unit) {
  const auto found = LimitedSkillsInBattle.find(UnitCharDef::GetBaseUnitID(unit));
  if (found != LimitedSkillsInBattle.end()) --found->second;
}

}  // namespace hexwatch
