// Carries out the effects of active skill records, and keeps the state of the few skills that need more than a record.
// The effects themselves are a table in skill_effects.cpp, built from the operations of skill_areas.h.
#pragma once

#include "battle/battle_instances.h"
#include "battle/skills/morph.h"
#include "battle/skills/sacrifice.h"
#include "data/skill_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EnemyEntity;
class UnitEntity;
struct BattleParams;

class Skill : public Component {
 public:
  static Skill* instance() { return BattleInstances::SkillI(); }

  static bool isNotUpdateSkillType(SkillID skillType);
  // How many units the last sacrifice took, 0 to 3.
  static int ZahaMulti() { return instance()->P6002.mZahaMulti; }

  void InitEnvironment() { MORPH.InitMorphDic(); }
  // Runs a record's effect once, unless its owner is stunned.
  void UpdateSub(BattleParams& bp);

  // The unit has just activated its skill.
  void ResetSkill(UnitEntity& ue);

  // Hooks for single characters, which the registry calls for each of its records.
  static void WhenUnitDeployed(const BattleParams& bp, UnitEntity& ue);
  // Answers the seconds by which the record cuts a retreating unit's wait.
  static int WhenUnitRetreated(const BattleParams& bp);
  // Answers the extra damage that the enemy takes inside the record's area.
  static float WhenGetEnemyDamageRate(const BattleParams& bp, const EnemyEntity& ee);
  // For a record whose range type is not a set of cells.
  static void WhenGetBuffedBattleParams(const BattleParams& bp, UnitEntity& ue);
  // The unit is about to attack or heal with `bp`, its merged counted records.
  static void WhenGetCounteredBattleParams(const BattleParams& bp, UnitEntity& ue);

  Morph MORPH{*this};
  Sacrifice P6002;
  BloodVolley P6004;

 private:
  void OnCreate() override { BattleInstances::Claim(this); }
};

}  // namespace hexwatch
