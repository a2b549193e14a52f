// The battle's registry of active skill records. It copies records out of the skill table and gives them an owner, runs
// their effects once a second, ends them by time or by use, and answers what they add up to for a unit or an enemy.
//
// A record with a counter never runs and ends when that is used up. Any other runs every second and once more as its
// time runs out, which it never does from kPermanent up. A record without an owner is a trait of the whole party.
#pragma once

#include <memory>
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
  static constexpr float kPermanent = 3600;

  static SkillManager* instance() { return BattleInstances::SkillManagerI(); }

  // Formation traits act through the battle's set-up only.
  static bool IsFormationType(SkillID type) { return type >= SkillID::Organize_Start && type <= SkillID::Organize_End; }

  // Applies the party's formation traits.
  void InitSkillEnvironment(std::span<const UnitID> party);

  // Copies of the table's rows for a skill at a level, else at every level. Empty, with an error, for an unknown skill.
  std::vector<BattleParams> GetBattleParamsList(SkillID skillID, int skillLevel) const;

  // Registers a skill of the table on a unit, at level 1 if it lacks that level. Answers the sum of the records' times,
  // 0 when it added none. Nothing merges or refreshes a skill that the unit has already.
  float AddNewBuff(UnitEntity& ue, SkillID skillID, int skillLevel);
  // The same, and the unit shows that it carries a timed buff.
  void AddSkill2Person(UnitEntity& ue, SkillID skillID, int skillLevel);
  // Registers copies of these rows, whatever their type. Answers whether any of them lasts.
  bool RegListBattleParams(UnitEntity& ue, std::span<const BattleParams> lbp);

  // The first registered record that matches, or null. It may be edited in place, and stays where it is until it ends.
  BattleParams* GetBattleParams(const UnitEntity& ue, SkillID skillType);
  BattleParams* GetBattleParamsBySkillID(SkillID skillID, int skillLevel);
  std::vector<BattleParams*> GetBattleParamsByUnitID(UnitID uid);
  // Also true while the unit has a trap or a companion out.
  bool IsExistMySkill(const UnitEntity& ue, SkillID skillID) const;

  // Take one use off all of the unit's counted records, or off those of one skill.
  void ProcessCounteredBattleParams(UnitEntity& ue);
  void ConsumeMySkill(UnitEntity& ue, SkillID skillID);
  // Answers whether there was any record to hand over.
  bool TransferSkill(const UnitEntity& aUeSource, UnitEntity& aUeTarget);

  void ExecSkillWhenUnitDeployed(UnitEntity& ue);
  // Answers the seconds by which the unit's redeploy wait is cut.
  int ExecSkillWhenUnitRetreated(UnitEntity& ue);
  // Drops the records of a unit that leaves the field.
  void RemoveMe(UnitEntity& ue);

  // Units that healers pass over.
  void AddExclusionHeal(UnitEntity& ue);
  void RemoveExclusionHeal(UnitEntity& ue);
  bool IsInExclusionHeal(const UnitEntity& ue) const;

  // --- What the records add up to (skill_queries.cpp) ---

  // Bonuses add up, and the factors of the attack interval multiply.
  static void factorAdd(BattleParams& bpDst, const BattleParams& bpSrc);
  static bool IsColrowInRange(const BattleParams& bp, Cell colrow);

  // Everything that acts on the unit now, merged. Some records also set the unit's modifiers when it asks.
  BattleParams GetBuffedBattleParams(UnitEntity& ue);
  // The unit's counted records, merged. The answer has an owner when there was one.
  BattleParams GetCounteredBattleParams(UnitEntity& ue);
  // The strongest slow of the areas that the enemy stands in, from 0 to 0.99.
  float GetDbfEnemySlow(const EnemyEntity& ee) const;
  // What damage to the enemy is multiplied by; 1 or more.
  float GetEnemyDamageRate(const EnemyEntity& ee) const;

 private:
  // Shared, since a pass goes on over records that one of their effects has removed.
  using Records = std::vector<std::shared_ptr<BattleParams>>;

  void OnCreate() override;
  void updateMethod(float dt);
  void ProcessEndSkill(BattleParams& bp);
  void Register(const BattleParams& row, UnitEntity* owner);
  BattleParams* FindRecord(auto matches) const;

  Records mListRegistedBattleParams;
  std::vector<Handle<UnitEntity>> mListUnitExclusionHeal;
  float mTimerWakeup = 0;  // gathered toward the next second
};

}  // namespace hexwatch
