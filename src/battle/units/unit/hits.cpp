// What happens besides the damage when a unit's blow or spell lands, and when it kills.
#include "battle/hud/life_skill_bar.h"
#include "battle/services.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {

using namespace battle_services;

// Carries a unit's blow to an enemy and pays out what follows from it. callApplyDamage() applies
// the unit's on-hit rule, then, while the skill runs, a rule that may rewrite the damage by
// reference, and only then calls the enemy's ApplyDamage(). A negative answer leads to
// CountKill(), which raises mKillCount and applies the kill rules by trait, by the type of the
// trait's record and, during the skill, by unit.
struct UnitEntity::HitRules {
  static constexpr float kInstantKill = 999999;
  static constexpr float kCharmNovaScale = 1.5f;

  // --- On every hit, by unit. ---

  static void SometimesIgnite(UnitEntity& unit, EnemyEntity& enemy) {
    // The enemy's pFlareLen() scales the chance: 0.5 with an sp0 of 0.4 rolls at 0.2.
    if (Roll(enemy.pFlareLen() * unit.TraitRow().sp0)) enemy.dbfFlare(unit.TraitRow().sp1);
  }

  static void SlowAttacks(UnitEntity& unit, EnemyEntity& enemy) {
    enemy.dbfCastAttackSlow(unit.TraitRow().enemySpeed, kForever);
  }

  static constexpr Rule<UnitID, void(UnitEntity&, EnemyEntity&)> kOnHit[] = {
      {UnitID::atoms, SometimesIgnite},
      {UnitID::jalam_summer, SlowAttacks},
  };

  // --- On a hit while the skill runs, by unit. These may change the damage. ---

  static void SometimesKillOutright(UnitEntity&, EnemyEntity& enemy, float& damage) {
    // Only the damage is replaced, so the blow still goes through ApplyDamage(), whose answer
    // decides whether a kill is counted.
    if (Roll(enemy.pHitmanRate())) damage = kInstantKill;
  }

  static void DrainHurtOrStun(UnitEntity& unit, EnemyEntity& enemy, float& damage) {
    enum class Outcome { Drain, Hurt, Stun, kCount };
    // When the first row is a plain buff, the numbers are in the second.
    const bool buff_comes_first = unit.SkillRow().skillType == SkillID::timebuff_199 && unit.mSelSkillBpList.size() > 1;
    // Index 1 is valid here because buff_comes_first also requires more than one row.
    const BattleParams& row = buff_comes_first ? unit.mSelSkillBpList[1] : unit.SkillRow();
    const Outcome outcome{Random::Range(0, static_cast<int>(Outcome::kCount))};
    // Drains from the damage as it stands before ApplyDamage(). The 0 adds nothing to the maximum
    // HP, so the healing stops there.
    if (outcome == Outcome::Drain) unit.addBothHP(row.sp0 * damage, 0);
    if (outcome == Outcome::Hurt) damage += row.directHP;
    if (outcome == Outcome::Stun) enemy.dbfStun(row.sp2);
  }

  static void SometimesStun(UnitEntity& unit, EnemyEntity& enemy, float&) {
    if (Roll(unit.SkillRow().sp0)) enemy.dbfStun(unit.SkillRow().sp1);
  }

  static void SlowMovement(UnitEntity& unit, EnemyEntity& enemy, float&) {
    enemy.dbfCastMoveSlow(unit.SkillRow().enemyMoveSpeed, kForever);
  }

  static void Gorge(UnitEntity& unit, EnemyEntity&, float& damage) {
    // The maximum grows by the damage, up to sp2 times mOrgMaxHP. With damage 200, sp1 0.5, sp2 2,
    // mOrgMaxHP 1000 and 1500 of 1900 HP, the maximum becomes 2000 and the HP 1600. An sp2 of 0
    // would lift the cap, since addBothHP() reads a limit of 0 as none.
    unit.addBothHP(unit.SkillRow().sp1 * damage, damage, unit.mOrgMaxHP * unit.SkillRow().sp2);
  }

  static void TryCharm(const UnitEntity& unit, EnemyEntity& enemy) {
    if (Roll(unit.SkillRow().sp0 * enemy.pCharmRate())) enemy.dbfCharm(unit.SkillRow().sp1);
  }

  // Wraps TryCharm(), which a kill uses too, in the signature that the table needs.
  static void SometimesCharm(UnitEntity& unit, EnemyEntity& enemy, float&) { TryCharm(unit, enemy); }

  static constexpr Rule<UnitID, void(UnitEntity&, EnemyEntity&, float& damage)> kOnHitDuringSkill[] = {
      {UnitID::barlitz, SometimesKillOutright},
      {UnitID::rothhart, DrainHurtOrStun},
      {UnitID::dward, SometimesStun},
      {UnitID::jalam_summer, SlowMovement},
      {UnitID::jade, Gorge},
      {UnitID::azmond, SometimesCharm},
  };

  // --- On a kill, by trait. ---

  static void GrowWithKill(UnitEntity& unit) {
    constexpr int kKillsThatCount = 19;
    const float one_percent = unit.mMaxHP / 100;
    // CountKill() has already counted this kill, so kills 1 to 19 bring growth and the 20th does
    // not. A maximum of 1000 grows by 10, and the current HP rises by 10 with it.
    if (unit.mKillCount <= kKillsThatCount) unit.addBothHP(one_percent, one_percent);
  }

  // Goes through HealExec(), so bonuses on healing apply and mTimerAfterLastAction restarts. A
  // factorHeal of 0 does nothing.
  static void HealWithKill(UnitEntity& unit) { unit.HealPercent(unit, unit.TraitRow().factorHeal); }

  static void GainSpWithKill(UnitEntity& unit) {
    unit.AddSp(unit.TraitRow().sp0);
    unit.ShowSkillGauge();
    unit.mLifeSkillBar->UpdateSub(0);
  }

  static void SharpenWithKill(UnitEntity& unit) {
    constexpr float kPerKill = 0.04f;
    constexpr float kAtMost = 0.4f;
    unit.AddCorrectAtk(kPerKill, kAnySkillCount, kAtMost);
  }

  static constexpr Rule<SkillID, void(UnitEntity&)> kOnKill[] = {
      {SkillID::hulk_add_hp_522, GrowWithKill},
      {SkillID::snowbanman_201890, HealWithKill},
      {SkillID::baron_603690, GainSpWithKill},
      {SkillID::saturn_604190, SharpenWithKill},
  };

  // The same, by the type of the trait's record.
  static constexpr Rule<SkillID, void(UnitEntity&)> kOnKillByTraitType[] = {
      {SkillID::hellion_2304_503390, HealWithKill},
  };

  // --- On a kill while the skill runs, by unit. ---

  static void CollectBounty(UnitEntity& unit, EnemyEntity&) { Cost().AddCost(unit.SkillRow().givenCost); }

  static void ProlongSkill(UnitEntity& unit, EnemyEntity&) {
    BattleParams* record = Skills().GetBattleParamsBySkillID(unit.mSelectedSkill, unit.mSkillLevel);
    if (!record) return;
    // Kills add up, with no cap here: a time of 3 and a generalTimer of 2 make 5.
    record->time += record->generalTimer;
    LOG_INFO(" スキル時間延長 {}", record->time);
  }

  static void CharmTheMourners(UnitEntity& unit, EnemyEntity& fallen) {
    VFXManager::SetVFXbyEntityBase(fallen, VFXOBJS::VFX_31_NovaFirePink, true, kCharmNovaScale);
    // The range is centred on the fallen enemy, not on the unit, so the fallen one must still
    // exist while its kill is counted. Each enemy found gets its own roll.
    const CellList around = HexUtility::GetRangeHex6(HexUtility::Pos2ColRow(fallen.GetPosition()), true);
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(around)) TryCharm(unit, *enemy);
  }

  static constexpr Rule<UnitID, void(UnitEntity&, EnemyEntity& fallen)> kOnKillDuringSkill[] = {
      {UnitID::yuno, CollectBounty},
      {UnitID::corca_qv, ProlongSkill},
      {UnitID::azmond, CharmTheMourners},
  };

  static void CountKill(UnitEntity& unit, EnemyEntity& fallen) {
    // Has to come before the rules, because GrowWithKill() compares the new count.
    ++unit.mKillCount;
    if (unit.mUnitClass == UNIT_CLASS::VANGUARD) {
      Cost().AddCost(1);
      LOG_INFO("cost+1");
    }
    LOG_INFO("{} kill={}", unit.name(), unit.mKillCount);
    ApplyRule(kOnKill, unit.mChar1, unit);
    ApplyRule(kOnKillByTraitType, unit.TraitRow().skillType, unit);
    if (unit.mSkillActiveNow) ApplyRule(kOnKillDuringSkill, unit.mUnitID, unit, fallen);
  }
};

float UnitEntity::callApplyDamage(EnemyEntity& target, float damage) {
  ApplyRule(HitRules::kOnHit, mUnitID, *this, target);
  if (mSkillActiveNow) {
    LOG_INFO("特殊処理 : {}", ToString(mUnitID));
    ApplyRule(HitRules::kOnHitDuringSkill, mUnitID, *this, target, damage);
  }
  const float hp_left = target.ApplyDamage(damage);
  // An enemy that was already dead or gone answers 0: it was counted when it fell.
  if (hp_left < 0) HitRules::CountKill(*this, target);
  return hp_left;
}

}  // namespace hexwatch
