// What each type of action does. An action that finds no target does nothing, and the unit stays ready.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;
using enum UnitEntity::ATTACK_TYPE;

struct UnitEntity::AttackRules {
  static constexpr float kPinoDefenseDown = 0.1f;
  static constexpr float kLongReachFactor = 0.8f;
  static constexpr float kMostDrained = 30;
  static constexpr float kNinjaSecondHitChance = 0.2f;
  static constexpr ShotEffect kBriefStun{StatAttack::stun, 0.5f};
  static constexpr size_t kVolleySize = 3;

  // --- A second victim of a single attack. `damage` is what the first one took. ---

  static void CountedSecondShot(UnitEntity& unit, EnemyEntity& second, float, float factor) {
    if (unit.mCounterSkillFlag) unit.doPhysicalAttack(second, unit.getPhysicalDamage(second, factor), RANGED);
  }

  static void CleaveDuringSkill(UnitEntity& unit, EnemyEntity& second, float damage, float) {
    if (unit.mSkillActiveNow) unit.doPhysicalAttack(second, damage, NOT_RANGED);
  }

  static void LuckySecondShot(UnitEntity& unit, EnemyEntity& second, float damage, float) {
    const BattleParams trait = OrNeutral(Skills().GetBattleParamsBySkillID(unit.mChar1, SkillManager::kAnyLevel));
    float chance = trait.sp2;
    if (unit.mSkillActiveNow) {
      const BattleParams* skill = Skills().GetBattleParamsBySkillID(unit.mSelectedSkill, unit.SkillRow().level);
      chance = skill ? skill->sp1 : trait.sp1;
    }
    if (Roll(chance)) unit.doPhysicalAttack(second, damage, RANGED);
  }

  static constexpr Rule<UnitID, void(UnitEntity&, EnemyEntity& second, float damage, float factor)> kExtraHits[] = {
      {UnitID::billford_summer, CountedSecondShot},
      {UnitID::kafka, CleaveDuringSkill},
      {UnitID::anivamorey, LuckySecondShot},
  };

  // --- Physical actions. ---

  static void Strike(UnitEntity& unit, EnemyEntity& target, float damage, ATTACK_TYPE at) {
    unit.doPhysicalAttack(target, damage, at);
    unit.setActionAnimation(target, at);
    unit.mActionable = false;
  }

  // One hit of a sweep. These do not count as the unit's kills.
  static void SweepHit(UnitEntity& unit, EnemyEntity& enemy) {
    VFXManager::SetEnemyHitVFX(enemy.GetCenterPosition());
    enemy.ApplyDamage(unit.getPhysicalDamage(enemy));
    unit.mActionable = false;
  }

  template <ATTACK_TYPE at>
  static void Single(UnitEntity& unit) {
    unit.actionSinglePhysicalAttack(at);
  }

  static void actionSinglePhysicalMagic(UnitEntity& unit) {
    if (EnemyEntity* target = unit.getSingleEnemyTarget())
      Strike(unit, *target, unit.getMagicDamage(*target), NOT_RANGED);
  }

  // Answers whether anyone was hit.
  static bool SweepGroundWithStuns(UnitEntity& unit) {
    bool hit_anyone = false;
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.mTargetRange)) {
      if (enemy->IsFly()) continue;
      SweepHit(unit, *enemy);
      unit.setActionAnimation(*enemy, NOT_RANGED);
      if (Roll(unit.SkillRow().sp0)) enemy->dbfStun(unit.SkillRow().sp1);
      hit_anyone = true;
    }
    return hit_anyone;
  }

  template <bool isMagicFlag>
  static void actionPhysicalAttackSingleRange80(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (!target) return;
    if (unit.mUnitID == UnitID::jinnosuke_qv && unit.mSkillActiveNow && SweepGroundWithStuns(unit)) return;
    const float factor = unit.IsRangedAttack(*target) ? kLongReachFactor : 1;
    Strike(unit, *target, isMagicFlag ? unit.getMagicDamage(*target, factor) : unit.getPhysicalDamage(*target, factor),
           ALL);
  }

  static RangeDamageType BombTypeOf(const UnitEntity& unit) {
    using enum RangeDamageType;
    if (unit.mUnitID == UnitID::nitro) return enemyBOMB_NITRO_CHAR;
    if (unit.mSkillActiveNow && unit.mUnitID == UnitID::bknightbomber) return enemyBomb_OBS8Hex;
    if (unit.mSkillActiveNow && unit.mUnitID == UnitID::leonhart_summer) return enemyPhysical;
    return auto_;
  }

  static void Shoot(UnitEntity& unit, EnemyEntity& target, float damage, FlyObjID kind,
                    RangeDamageType type = RangeDamageType::auto_, ShotEffect effect = {}) {
    unit.actionShoot(target, damage, kind, type, effect);
    unit.setActionAnimation(target, RANGED);
    unit.mActionable = false;
  }

  static void actionPhysicalAttackArea(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (target) Shoot(unit, *target, unit.getPhysicalDamage(*target), FlyObjID::Arrow2EnemyBomb, BombTypeOf(unit));
  }

  static void actionPhysicalAttackNoHealDrain(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (!target) return;
    const float damage = unit.getPhysicalDamage(*target);
    Strike(unit, *target, damage, NOT_RANGED);
    if (damage > 0) unit.HealExec(unit, std::min(damage, kMostDrained));
  }

  // --- Several hits in one action. ---

  struct Combo {
    int hits = 2;
    float factor = 1;
    bool moves_on_after_kill = false;
  };

  static Combo NinjaCombo(UnitEntity&) { return {.hits = Roll(kNinjaSecondHitChance) ? 2 : 1}; }
  static Combo BaronCombo(UnitEntity&) { return {.hits = 1}; }
  static Combo SaturnCombo(UnitEntity& unit) {
    if (!unit.mSkillActiveNow) return {.hits = 1};
    return {.hits = ToInt(unit.SkillRow().sp2), .factor = unit.SkillRow().factorAttack, .moves_on_after_kill = true};
  }

  static constexpr Rule<UnitID, Combo(UnitEntity&)> kCombos[] = {
      {UnitID::ninjablack, NinjaCombo}, {UnitID::baron, BaronCombo}, {UnitID::saturn, SaturnCombo}};

  // Two enemies in turn, with a bounty for each kill.
  static void BountyChain(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    unit.mActionable = false;
    unit.setActionAnimation(*target, NOT_RANGED);
    for (int hit = 0; hit < 2 && target; ++hit) {
      const bool killed = unit.doPhysicalAttack(*target, unit.getPhysicalDamage(*target), NOT_RANGED) <= 0;
      if (killed) {
        Cost().AddCost(ToInt(unit.SkillRow().sp1));
        unit.targetBlockingEnemiesOrGroundEnemyClose2Goal();
      }
      target = unit.getEnemyIndexedTarget(killed ? 0 : 1);
    }
  }

  static void actionPhysicalAttackDouble(UnitEntity& unit) {
    if (unit.mEnemyTargets.empty()) return;
    if (unit.mUnitID == UnitID::baron && unit.mSkillActiveNow) return BountyChain(unit);

    auto* own_combo = FindRule(kCombos, unit.mUnitID);
    const Combo combo = own_combo ? own_combo(unit) : Combo{};
    for (int hit = 0; hit < combo.hits; ++hit) {
      EnemyEntity* target = unit.getSingleEnemyTarget();
      if (!target) return;  // A combo that is cut short does not use the action up.
      const bool killed =
          unit.doPhysicalAttack(*target, unit.getPhysicalDamage(*target, combo.factor), NOT_RANGED) <= 0;
      if (killed && combo.moves_on_after_kill) unit.targetBlockingEnemiesOrGroundEnemyClose2Goal();
      unit.setActionAnimation(*target, NOT_RANGED);
    }
    unit.mActionable = false;
  }

  static void SweepTheSky(UnitEntity& unit) {
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.mTargetRange)) {
      if (!enemy->IsFly()) continue;
      SweepHit(unit, *enemy);
      unit.setActionAnimation(*enemy, NOT_RANGED);
    }
  }

  // Dyne strikes everyone he blocks only in a last stand, which marks his skill's record.
  static bool StrikesAllBlocked(const UnitEntity& unit) {
    if (unit.mUnitID != UnitID::dyne_qv) return true;
    const BattleParams* record = Skills().GetBattleParamsBySkillID(unit.mSelectedSkill, unit.SkillRow().level);
    return record && record->sp2 != 0;
  }

  static void actionPhysicalAttackBlockAll(UnitEntity& unit) {
    if (unit.mUnitID == UnitID::forte && unit.mSkillActiveNow) SweepTheSky(unit);
    // Enemies that he blocks but may not aim at are spared as well.
    if (unit.mEnemyTargets.empty()) return;
    if (!unit.isBlockingEnemy() || !StrikesAllBlocked(unit)) return unit.actionSinglePhysicalAttack(NOT_RANGED);
    const EnemyList blocked = unit.getBlockingEnemies();
    for (EnemyEntity* enemy : blocked) SweepHit(unit, *enemy);
    unit.setActionAnimation(*blocked.back(), NOT_RANGED);
  }

  // --- Magic. ---

  template <int maxShots>
  static void Heal(UnitEntity& unit) {
    unit.actionMagicHeal(maxShots);
  }

  static void MagicSingle(UnitEntity& unit) { unit.actionMagicSingleAttack(); }

  static void actionMagicAttackArea(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (target) Shoot(unit, *target, unit.getMagicDamage(*target), FlyObjID::Magic2EnemyBomb);
  }

  static void actionMagicAttackStun(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (!target) return;
    Shoot(unit, *target, unit.getMagicDamage(*target), FlyObjID::MagicFire2Enemy, RangeDamageType::auto_, kBriefStun);
  }

  static void Wait(UnitEntity&) {}

  using enum ACTION_TYPE;

  static constexpr Rule<ACTION_TYPE, void(UnitEntity&)> kActions[] = {
      {PhysicalAttackSingle, Single<ALL>},
      {PhysicalAttackNoBlock, Single<ALL>},
      {PhysicalAttack_NORANGE, Single<NOT_RANGED>},
      {PhysicalAttackNoHeal, Single<NOT_RANGED>},
      {PhysicalAttackRangeOnly, Single<RANGED>},
      {PhysicalMagic_NORANGE, actionSinglePhysicalMagic},
      {PhysicalAttackSingleRange80, actionPhysicalAttackSingleRange80<false>},
      {MagicAttack80, actionPhysicalAttackSingleRange80<true>},
      {PhysicalAttackArea, actionPhysicalAttackArea},
      {PhysicalAttackDouble, actionPhysicalAttackDouble},
      {PhysicalAttackNoHealDrain, actionPhysicalAttackNoHealDrain},
      {PhysicalAttackBlockAll, actionPhysicalAttackBlockAll},
      {DoNothing, Wait},
  };

  // Silence stops these.
  static constexpr Rule<ACTION_TYPE, void(UnitEntity&)> kSpells[] = {
      {MagicHealSingle, Heal<1>},
      {MagicHealRange, Heal<1>},
      {MagicHeal3, Heal<3>},
      {MagicAttackSingle, MagicSingle},
      {MagicAttackArea, actionMagicAttackArea},
      {MagicAttackStun, actionMagicAttackStun},
      {MagicAttackAll, Wait},
  };
};

void UnitEntity::DispatchAction(ACTION_TYPE type) {
  if (auto* action = FindRule(AttackRules::kActions, type)) {
    action(*this);
  } else if (auto* spell = FindRule(AttackRules::kSpells, type)) {
    if (!IsSilenced()) spell(*this);
  } else {
    LOG_ERROR("Attack Type Error:{}", static_cast<int>(type));
  }
}

void UnitEntity::actionSinglePhysicalAttack(ATTACK_TYPE at) {
  EnemyEntity* target = getSingleEnemyTarget();
  if (!target) return;
  if (mChar1 == SkillID::pino_60121) {
    target->dbfCastPDefDown(AttackRules::kPinoDefenseDown, kForever);
    target->dbfCastMDefDown(AttackRules::kPinoDefenseDown, kForever);
  }
  const float factor = GetAttackFactor();
  const float damage = getPhysicalDamage(*target, factor);
  AttackRules::Strike(*this, *target, damage, at);
  if (EnemyEntity* second = getEnemyIndexedTarget(1))
    ApplyRule(AttackRules::kExtraHits, mUnitID, *this, *second, damage, factor);
}

void UnitEntity::actionMagicSingleAttack() {
  if (mEnemyTargets.empty()) return;
  if (IsRunningSkill(SkillID::baran_30050) || IsRunningSkill(SkillID::mummyshooter_20110)) {
    targetEnemyLifePercentage(HPOrder::LowestFirst);
  }
  EnemyEntity* target = getSingleEnemyTarget();
  if (!target) return;

  const float damage = getMagicDamage(*target, GetAttackFactor());
  const ShotEffect effect = GetStatAttackType();
  size_t shots = 1;
  if (mUnitID == UnitID::nitro_summer && mCounterSkillFlag) {
    targetEnemyInRange();
    shots = std::min(mEnemyTargets.size(), AttackRules::kVolleySize);
  }
  for (size_t shot = 0; shot < shots; ++shot) {
    target = mEnemyTargets[shot];
    actionShoot(*target, damage, FlyObjID::MagicFire2Enemy, RangeDamageType::auto_, effect,
                mUnitID == UnitID::jalam_summer);
  }
  setActionAnimation(*target, RANGED);
  mActionable = false;
}

}  // namespace hexwatch
