/*
 * Turns a row of the skill master into the record that the skill system works with, and makes
 * clean copies of such records for new registrations. A converted row has no owner and a call
 * count of 0, because those two fields keep their defaults.
 */
#include "data/battle_params.h"

#include "data/master/unit_rows.h"

namespace hexwatch {

BattleParams BattleParams::FromRow(const ApiResponseMasterSkillParamaterData& row) {
  BattleParams params;
  params.id = static_cast<SkillID>(row.id);
  params.level = row.level;
  params.skillType = static_cast<SkillID>(row.skill_type);
  params.modSp = row.mod_sp;
  params.skillCharge = row.skill_charge;
  params.coolTime = row.cool_time;
  params.rangeType = static_cast<RangeType>(row.range_type);
  params.counter = row.counter;
  params.time = row.time;
  params.factorAttack = row.factor_attack;
  params.factorDefense = row.factor_defense;
  // The row states a speed gain, while the record holds a multiplier of the attack interval. A
  // gain of 0.2 becomes 0.8, a shorter interval; 0 becomes the neutral 1; and -0.5 becomes 1.5,
  // which is slower.
  params.factorSpeed = 1.0f - row.factor_speed;
  params.factorMagic = row.factor_magic;
  params.factorHeal = row.factor_heal;
  params.factorHP = row.factor_hp;
  params.directAttack = row.direct_attack;
  params.directDefense = row.direct_defense;
  params.directSpeed = row.direct_speed;
  params.directMagic = row.direct_magic;
  params.directHP = row.direct_hp;
  params.parryMagic = row.parry_magic;
  params.parryAttack = row.parry_attack;
  params.enemyAttack = row.enemy_attack;
  params.enemyDefense = row.enemy_defense;
  params.enemyMagic = row.enemy_magic;
  params.enemySpeed = row.enemy_speed;
  params.enemyBlkAttack = row.enemy_blk_attack;
  params.enemyBlkDefense = row.enemy_blk_defense;
  params.enemyBlkMagic = row.enemy_blk_magic;
  params.enemyMoveSpeed = row.enemy_move_speed;
  params.factorDamage = row.factor_damage;
  params.factorBlkDamage = row.factor_blk_damage;
  params.factorMgkDamage = row.factor_mgk_damage;
  params.factorBMkDamage = row.factor_bmk_damage;
  params.generalTimer = row.general_timer;
  params.recoverHP = row.recover_hp;
  params.spBonus = row.sp_bonus;
  params.givenCost = row.given_cost;
  params.sp0 = row.sp0;
  params.sp1 = row.sp1;
  params.sp2 = row.sp2;
  params.givenSkill = static_cast<SkillID>(row.given_skill);
  params.spMax = row.sp_max;
  params.startSp = row.start_sp;
  params.autoActive = row.auto_active;
  return params;
}

// The counter and the time are copied as they stand. A copy of a partly used record therefore
// starts with what was left, so take it from the table row when the full values are wanted.
BattleParams BattleParams::FreshCopy() const {
  BattleParams copy = *this;
  copy.u = nullptr;
  copy.mCallCounter = 0;
  return copy;
}

}  // namespace hexwatch
