/*
 * Deals damage to all units at a steady interval on the stages listed below. OnCreate registers
 * Setup, which looks up the stage by its name; on a match it picks the damage and registers
 * updateMethod, and on other stages no update is registered.
 */
#include "battle/map/field_control.h"

#include "battle/flow/battle_game_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/units/unit_entity.h"
#include "battle/units/unit_entity_manager.h"

namespace hexwatch {
namespace {

constexpr float eventTick = 1;

// Holds a pointer to a field instead of a number, so that the amount is read from the component
// when Setup runs.
struct HarmfulStage {
  std::string_view name;
  float FieldControl::*damage;
};

constexpr HarmfulStage kHarmfulStages[] = {
    {"Stage_02_00_06", &FieldControl::mDamage},   {"02_00_06", &FieldControl::mDamage},
    {"02_00_07", &FieldControl::mDamage},         {"02_00_07_EX", &FieldControl::mDamage},
    {"02_00_06_EX", &FieldControl::mBigDamage},   {"Stage_02_00_06_EX", &FieldControl::mBigDamage},
    {"Test_FieldDamage", &FieldControl::mDamage},
};

}  // namespace

void FieldControl::OnCreate() {
  BattleInstances::Claim(this);
  // After the game manager's set-up, which chooses the stage.
  SetupManager::RegisterSetupMethod({this, &FieldControl::Setup}, SetupManager::PRIORITY::LOW);
}

void FieldControl::Setup() {
  mTimerWakeUp = 0;
  const std::string_view stage_name = BattleGameManager::instance()->GetStageName();
  LOG_INFO("Field Control : {}", stage_name);
  // The whole name has to match, so each spelling of a stage needs its own entry.
  const auto* stage = std::ranges::find(kHarmfulStages, stage_name, &HarmfulStage::name);
  if (stage == std::end(kHarmfulStages)) return;
  mSlipDamage = this->*stage->damage;
  UpdateManager::RegisterUpdateMethod({this, &FieldControl::updateMethod});
}

void FieldControl::updateMethod(float dt) {
  mTimerWakeUp += dt;
  if (mTimerWakeUp < eventTick) return;
  // The surplus is kept so that the ticks do not drift: 1.05 leaves 0.05. One call deals one tick
  // at most, so after a step of 2.5 the remaining 1.5 brings the next tick on the following call.
  mTimerWakeUp -= eventTick;
  for (UnitEntity* unit : UnitEntityManager::instance()->GetAllUnits()) unit->ApplyDamage(mSlipDamage, false, nullptr);
}

}  // namespace hexwatch
