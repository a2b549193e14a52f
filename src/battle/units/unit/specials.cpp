// Special functions: the extra act that some skills add to each action while they run. Each act takes one use off the
// skill, which ends when its uses run out.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

// Each answers whether it used the skill.
struct UnitEntity::SpecialRules {
  static constexpr int kBarrageShots = 3;
  static constexpr float kComfortShare = 0.95f;

  // The damage arrives already worked out, which is why magic damage can be passed through here
  // too.
  static void StrikeAtAnyDistance(UnitEntity& unit, EnemyEntity& enemy, float damage) {
    unit.doPhysicalAttack(enemy, damage, ATTACK_TYPE::NOT_RANGED);
  }

  // The constant answer lets a rule return this call directly as "the skill was used".
  static bool Treat(UnitEntity& unit, UnitEntity& ally, float amount) {
    unit.PutIsolateVfx(VFXOBJS::VFX_HEAL);
    unit.HealExec(ally, amount);
    return true;
  }

  // Shots at enemies drawn at random from a list that is not empty. Answers the sum of their damage.
  static float Barrage(UnitEntity& unit, const EnemyList& enemies, float factor, FlyObjID kind, RangeDamageType type) {
    float total = 0;
    for (int shot = 0; shot < kBarrageShots; ++shot) {
      // Each shot draws anew, so one enemy may be hit several times. An empty list would leave
      // nothing to draw from, so callers test for that first.
      EnemyEntity& enemy = *PickAny(enemies);
      const float damage = unit.getPhysicalDamage(enemy, factor);
      unit.actionShoot(enemy, damage, kind, type, {}, true);
      total += damage;
    }
    return total;
  }

  static bool BlastSecondTarget(UnitEntity& unit, const BattleParams& row) {
    LOG_INFO("レオンスペシャル GO {}", row.factorAttack);
    if (EnemyEntity* second = unit.getEnemyIndexedTarget(1)) {
      // factorAttack comes on top of the full attack: 0.5 strikes with a factor of 1.5.
      StrikeAtAnyDistance(unit, *second, unit.getMagicDamage(*second, 1 + row.factorAttack));
    }
    // Any target at all counts as a use, also when there is no second one and nothing was struck
    // here.
    return !unit.mEnemyTargets.empty();
  }

  static bool StrikeAgain(UnitEntity& unit, const BattleParams&) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (target) StrikeAtAnyDistance(unit, *target, unit.getPhysicalDamage(*target));
    // With no target the answer is false, so no use is lost and the unit can still act.
    return target != nullptr;
  }

  static bool HealSecondPatient(UnitEntity& unit, const BattleParams&) {
    const auto& patients = unit.mUnitTargets;
    if (patients.empty()) return false;
    LOG_INFO("uAm: ロマネス回復+1 ");
    // The list runs from the lowest health share upwards when targetLifePercentageLow has filled
    // it. With a single patient, that one is healed again.
    return Treat(unit, *patients[patients.size() > 1 ? 1 : 0], unit.GetPmAttack());
  }

  static bool HealWeakNeighbour(UnitEntity& unit, const BattleParams& row) {
    for (UnitEntity* neighbour : Units().GetAllUnitsInRange(unit.pHex6WithoutMe())) {
      // The first neighbour below the threshold is treated, not the weakest, and the search ends
      // there.
      if (neighbour->getHPPercent() < row.sp0) return Treat(unit, *neighbour, unit.mPrmAttack * row.factorHeal);
    }
    return false;
  }

  static bool ComfortAnyNeighbour(UnitEntity& unit, const BattleParams&) {
    LOG_INFO("uAm: ギムノススキル");
    const UnitList neighbours = Units().GetAllUnitsInRange(unit.pHex6WithoutMe());
    // Health is not looked at, so an unhurt neighbour may be drawn and still costs a use.
    return !neighbours.empty() && Treat(unit, *PickAny(neighbours), unit.mPrmAttack * kComfortShare);
  }

  static bool BombBarrage(UnitEntity& unit, const BattleParams&) {
    const EnemyList enemies = Enemies().GetAllEnemies(unit.mTargetRange);
    // Without an enemy the answer is false before anything is shot, and the use is kept.
    if (enemies.empty()) return false;
    Barrage(unit, enemies, 1, FlyObjID::sprite150f, RangeDamageType::enemyBomb_NITRO_SKILL);
    return true;
  }

  static bool DrainingBarrage(UnitEntity& unit, const BattleParams& row) {
    const EnemyList enemies = Enemies().GetAllEnemies(unit.mTargetRange);
    if (enemies.empty()) return false;
    const float total = Barrage(unit, enemies, row.sp0, FlyObjID::MagicFire2Enemy, RangeDamageType::enemyMBomb);
    // The unit heals by a share of the damage worked out when the shots leave: three shots of 40
    // give 120, and an sp1 of 0.25 returns 30.
    if (total > 0) unit.HealExec(unit, total * row.sp1);
    return true;
  }

  // This skill ends by time, so the whirl takes the unit's turn but no use.
  static bool Whirl(UnitEntity& unit, const BattleParams&) {
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.pHex6WithoutMe())) {
      StrikeAtAnyDistance(unit, *enemy, unit.getPhysicalDamage(*enemy));
      // Set here because the answer below is false, so useSpecialFunction will not do it. With
      // nobody adjacent, the unit stays free to act.
      unit.mActionable = false;
    }
    return false;
  }

  static bool StunTheLeaders(UnitEntity& unit, const BattleParams& row) {
    LOG_INFO("skl: ピウス auto {} {} {}", row.sp0, row.sp1, row.sp2);
    EnemyList enemies = Enemies().GetAllEnemies(unit.mTargetRange);
    // Those closest to the goal come first, and enemies at equal distance keep the order of the
    // roster.
    std::ranges::stable_sort(enemies, {}, &EnemyEntity::goalDistance);
    // sp0 is the highest number of targets: 3 with two enemies in range shoots twice. sp1 goes
    // along with the stun and sp2 scales the damage.
    for (int i = 0; i < ToInt(row.sp0) && i < std::ssize(enemies); ++i) {
      unit.actionShoot(*enemies[i], unit.getMagicDamage(*enemies[i], row.sp2), FlyObjID::lightningOrbPink,
                       RangeDamageType::enemyMagic, {StatAttack::stun, row.sp1});
    }
    return !enemies.empty();
  }

  // Keyed by the selected skill. A rule must answer true only if a use should be taken off,
  // because useSpecialFunction consumes one on that answer.
  static constexpr Rule<SkillID, bool(UnitEntity&, const BattleParams& row)> kSpecials[] = {
      {SkillID::leonhart_1505, BlastSecondTarget},  {SkillID::balt_1530, StrikeAgain},
      {SkillID::romanes_1540, HealSecondPatient},   {SkillID::brut_1560, HealWeakNeighbour},
      {SkillID::nitro_1570, BombBarrage},           {SkillID::zacharoff_1580, DrainingBarrage},
      {SkillID::gymnos_30030, ComfortAnyNeighbour}, {SkillID::jinnosuke_60010, Whirl},
      {SkillID::pius_502100, StunTheLeaders},
  };
};

bool UnitEntity::useSpecialFunction() {
  auto* special = FindRule(SpecialRules::kSpecials, mSelectedSkill);
  // A false answer changes nothing further here, so the caller learns that no use was taken and
  // the record stays as it was.
  if (!special || !special(*this, SkillRow())) return false;
  mActionable = false;
  Skills().ConsumeMySkill(*this, mSelectedSkill);
  return true;
}

}  // namespace hexwatch
