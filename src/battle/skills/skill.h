// Carries out the effects of active skill records, and keeps the state of the few skills that need more than a record.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitEntity;
struct BattleParams;

class Skill : public Component {
 public:
  static Skill* instance() { return BattleInstances::SkillI(); }

  // How many units the last sacrifice took, 0 to 3.
  static int ZahaMulti();

  // The unit has just activated its skill.
  void ResetSkill(UnitEntity& ue);
  // The unit is about to attack or heal with `bp`, its merged counted records.
  void WhenGetCounteredBattleParams(const BattleParams& bp, UnitEntity& ue);
};

}  // namespace hexwatch
