// The battle's registry of active skill records. It copies records out of the skill table and gives them an owner, runs
// their effects once a second, ends them by time or by use, and answers what they add up to for a unit or an enemy.
#pragma once

#include <span>
#include <vector>

#include "battle/battle_instances.h"
#include "data/battle/hex/cell.h"
#include "data/battle_params.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EnemyEntity;
class UnitEntity;

class SkillManager : public Component {
 public:
  static constexpr int kAnyLevel = 0;

  static SkillManager* instance() { return BattleInstances::SkillManagerI(); }

  // Applies the party's formation traits.
  void InitSkillEnvironment(std::span<const UnitID> party);

  // Copies of the table's rows for a skill at a level, else at every level. Empty, with an error, for an unknown skill.
  std::vector<BattleParams> GetBattleParamsList(SkillID skillID, int skillLevel) const;

  // Registers a skill of the table on a unit. Answers the sum of the records' times, 0 when it added none.
  float AddNewBuff(UnitEntity& ue, SkillID skillID, int skillLevel);
  // The same, and the unit shows that it carries a timed buff.
  void AddSkill2Person(UnitEntity& ue, SkillID skillID, int skillLevel);
  // Registers copies of these rows, whatever their type. Answers whether any of them lasts.
  bool RegListBattleParams(UnitEntity& ue, std::span<const BattleParams> lbp);

  // The first registered record that matches, or null. It may be edited in place, and stays where it is until it ends.
  BattleParams* GetBattleParams(const UnitEntity& ue, SkillID skillType);
  BattleParams* GetBattleParamsBySkillID(SkillID skillID, int skillLevel);
  // Also true while the unit has a trap or a companion out.
  bool IsExistMySkill(const UnitEntity& ue, SkillID skillID) const;

  // Everything that acts on the unit now, merged. Some records also set the unit's modifiers when it asks.
  BattleParams GetBuffedBattleParams(UnitEntity& ue);
  // The unit's counted records, merged. The answer has an owner when there was one.
  BattleParams GetCounteredBattleParams(UnitEntity& ue);

  // Take one use off all of the unit's counted records, or off those of one skill.
  void ProcessCounteredBattleParams(UnitEntity& ue);
  void ConsumeMySkill(UnitEntity& ue, SkillID skillID);

  void ExecSkillWhenUnitDeployed(UnitEntity& ue);
  // Answers the seconds by which the unit's redeploy wait is cut.
  int ExecSkillWhenUnitRetreated(UnitEntity& ue);
  // Drops the records of a unit that leaves the field.
  void RemoveMe(UnitEntity& ue);

  // Units that healers pass over.
  void AddExclusionHeal(UnitEntity& ue);
  bool IsInExclusionHeal(const UnitEntity& ue) const;
};

}  // namespace hexwatch
