// What each type of action does. An action that finds no target does nothing, and the unit stays ready.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;
using enum UnitEntity::ATTACK_TYPE;

// DispatchAction finds a function here by action type, and that function may consult the smaller
// tables that change the action for certain units, traits or skills. Nesting inside UnitEntity
// gives these static functions access to its private members. An action is used up by setting
// mActionable to false, so a function that returns before doing so leaves the unit ready to try
// again.
struct UnitEntity::AttackRules {
  static constexpr float kPinoDefenseDown = 0.1f;
  static constexpr float kLongReachFactor = 0.8f;
  // Upper limit of the healing from one draining strike: damage of 12 heals 12, damage of 80 heals
  // 30.
  static constexpr float kMostDrained = 30;
  static constexpr float kNinjaSecondHitChance = 0.2f;
  static constexpr ShotEffect kBriefStun{StatAttack::stun, 0.5f};
  // A size_t, because VolleyWhenCounted passes it to std::min together with a container's size and
  // both arguments must have one type.
  static constexpr size_t kVolleySize = 3;

  // --- A second victim of a single attack. `damage` is what the first one took. ---

  static void CountedSecondShot(UnitEntity& unit, EnemyEntity& second, float, float factor) {
    // The flag was set while the first hit's damage was worked out. It has to be tested before
    // getPhysicalDamage is called here, since that call draws a counted record again and
    // overwrites the flag. The damage is worked out afresh, so the second enemy's own defence
    // counts.
    if (unit.mCounterSkillFlag) unit.doPhysicalAttack(second, unit.getPhysicalDamage(second, factor), RANGED);
  }

  // Reuses the number worked out for the first victim, so the second one's defence plays no part
  // in that number.
  static void CleaveDuringSkill(UnitEntity& unit, EnemyEntity& second, float damage, float) {
    if (!unit.mSkillActiveNow) return;
    LOG_INFO("カフカSP ATTACK!");
    unit.doPhysicalAttack(second, damage, NOT_RANGED);
  }

  // Outside the skill the chance is the trait's sp2. During the skill it is sp1 of the selected
  // skill's record, or sp1 of the trait when the skill has no record at this level. The damage is
  // the first victim's.
  static void LuckySecondShot(UnitEntity& unit, EnemyEntity& second, float damage, float) {
    const BattleParams trait = OrNeutral(Skills().GetBattleParamsBySkillID(unit.mChar1, SkillManager::kAnyLevel));
    float chance = trait.sp2;
    if (unit.mSkillActiveNow) {
      const BattleParams* skill = Skills().GetBattleParamsBySkillID(unit.mSelectedSkill, unit.SkillRow().level);
      chance = skill ? skill->sp1 : trait.sp1;
    }
    if (Roll(chance)) unit.doPhysicalAttack(second, damage, RANGED);
  }

  // The handlers share one signature so that a single table can hold them, and each leaves unnamed
  // the arguments it has no use for.
  static constexpr Rule<UnitID, void(UnitEntity&, EnemyEntity& second, float damage, float factor)> kExtraHits[] = {
      {UnitID::billford_summer, CountedSecondShot},
      {UnitID::kafka, CleaveDuringSkill},
      {UnitID::anivamorey, LuckySecondShot},
  };

  // --- Physical actions. ---

  static void Strike(UnitEntity& unit, EnemyEntity& target, float damage, ATTACK_TYPE at) {
    // The damage arrives ready made, because working it out changes the unit's state and must
    // happen once for a hit. The animation and the end of readiness belong to the strike, so
    // callers need not repeat them.
    unit.doPhysicalAttack(target, damage, at);
    unit.setActionAnimation(target, at);
    unit.mActionable = false;
  }

  // One hit of a sweep. These do not count as the unit's kills.
  static void SweepHit(UnitEntity& unit, EnemyEntity& enemy) {
    VFXManager::SetEnemyHitVFX(enemy.GetCenterPosition());
    // Damage is worked out separately for each enemy, so counted records and random rolls are
    // drawn anew for each. The first calculation also resets mTimerAfterLastAction, so a bonus for
    // a three second wait can count for the first enemy of a sweep but not for the later ones.
    enemy.ApplyDamage(unit.getPhysicalDamage(enemy));
    unit.mActionable = false;
  }

  // The attack type is a template argument because the table holds plain functions that take
  // nothing but the unit.
  template <ATTACK_TYPE at>
  static void Single(UnitEntity& unit) {
    unit.actionSinglePhysicalAttack(at);
  }

  // Delivers magic damage as a close strike. It does not pass through actionSinglePhysicalAttack,
  // so the kBeforeStrike, attack factor and kExtraHits rules do not apply to it.
  static void actionSinglePhysicalMagic(UnitEntity& unit) {
    if (EnemyEntity* target = unit.getSingleEnemyTarget())
      Strike(unit, *target, unit.getMagicDamage(*target), NOT_RANGED);
  }

  // Answers whether anyone was hit.
  static bool SweepGroundWithStuns(UnitEntity& unit) {
    // Stays false when the range holds nobody or only flyers, which tells the caller to make its
    // ordinary strike instead.
    bool hit_anyone = false;
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.mTargetRange)) {
      if (enemy->IsFly()) continue;
      SweepHit(unit, *enemy);
      unit.setActionAnimation(*enemy, NOT_RANGED);
      // Rolled separately for each enemy hit, with sp0 as the chance and sp1 as the length of the
      // stun.
      if (Roll(unit.SkillRow().sp0)) enemy->dbfStun(unit.SkillRow().sp1);
      hit_anyone = true;
    }
    return hit_anyone;
  }

  // Outside the skill the sweep is not even tried, and the false answer leads back to the ordinary
  // strike.
  static bool SweepGroundDuringSkill(UnitEntity& unit) { return unit.mSkillActiveNow && SweepGroundWithStuns(unit); }

  // In place of a single strike, by unit; answers whether it was done.
  static constexpr Rule<UnitID, bool(UnitEntity&)> kInsteadOfStrike[] = {
      {UnitID::jinnosuke_qv, SweepGroundDuringSkill},
  };

  // One body serves both the physical and the magic action; the flag picks the damage formula and
  // nothing else.
  template <bool isMagicFlag>
  static void actionPhysicalAttackSingleRange80(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (!target) return;
    // A rule that answers false has done nothing, so the ordinary strike below still follows. That
    // happens when the sweep meets only flyers.
    if (auto* instead = FindRule(kInsteadOfStrike, unit.mUnitID); instead && instead(unit)) return;
    // The factor scales the attack before defence is taken off, not the finished damage. With
    // attack 100, defence 30 and no bonuses, a long reach hit does 80 - 30 = 50, not 80 % of 70.
    const float factor = unit.IsRangedAttack(*target) ? kLongReachFactor : 1;
    Strike(unit, *target, isMagicFlag ? unit.getMagicDamage(*target, factor) : unit.getPhysicalDamage(*target, factor),
           ALL);
  }

  // --- The kind of a bomb's blast, by unit. ---

  static RangeDamageType NitrosOwnBlast(const UnitEntity&) { return RangeDamageType::enemyBOMB_NITRO_CHAR; }
  // Outside the skill this gives auto_, the same answer as for a unit that has no row in kBlasts.
  static RangeDamageType WideBlastDuringSkill(const UnitEntity& unit) {
    return unit.mSkillActiveNow ? RangeDamageType::enemyBomb_OBS8Hex : RangeDamageType::auto_;
  }
  static RangeDamageType PhysicalBlastDuringSkill(const UnitEntity& unit) {
    return unit.mSkillActiveNow ? RangeDamageType::enemyPhysical : RangeDamageType::auto_;
  }

  static constexpr Rule<UnitID, RangeDamageType(const UnitEntity&)> kBlasts[] = {
      {UnitID::nitro, NitrosOwnBlast},
      {UnitID::bknightbomber, WideBlastDuringSkill},
      {UnitID::leonhart_summer, PhysicalBlastDuringSkill},
  };

  // Used by the physical area attack alone; the magic area attack leaves the type at auto_ for
  // each unit.
  static RangeDamageType BombTypeOf(const UnitEntity& unit) {
    auto* blast = FindRule(kBlasts, unit.mUnitID);
    return blast ? blast(unit) : RangeDamageType::auto_;
  }

  // The counterpart of Strike for projectiles: it launches, animates as a ranged action and uses
  // the action up. The caller must have found a target and worked out the damage beforehand.
  static void Shoot(UnitEntity& unit, EnemyEntity& target, float damage, FlyObjID kind,
                    RangeDamageType type = RangeDamageType::auto_, ShotEffect effect = {}) {
    unit.actionShoot(target, damage, kind, type, effect);
    unit.setActionAnimation(target, RANGED);
    unit.mActionable = false;
  }

  static void actionPhysicalAttackArea(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (!target) return;
    LOG_INFO("uAm: {} > {} : Area", unit.name(), target->name());
    Shoot(unit, *target, unit.getPhysicalDamage(*target), FlyObjID::Arrow2EnemyBomb, BombTypeOf(unit));
  }

  static void actionPhysicalAttackNoHealDrain(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    if (!target) return;
    // Kept in a variable because the strike and the healing both need it. A second call would draw
    // another counted record, roll again and might give another number.
    const float damage = unit.getPhysicalDamage(*target);
    Strike(unit, *target, damage, NOT_RANGED);
    // The healing follows the calculated damage, not the health the enemy really lost, so a blow
    // far stronger than the victim still heals up to the limit.
    if (damage > 0) unit.HealExec(unit, std::min(damage, kMostDrained));
  }

  // --- Several hits in one action. ---

  struct Combo {
    // The defaults are the combo of a unit without a row in kCombos: two hits at full attack,
    // without choosing new targets after a kill.
    int hits = 2;
    float factor = 1;
    bool moves_on_after_kill = false;
  };

  // Rolled once for the whole action: one time in five it has two hits, otherwise one.
  static Combo NinjaCombo(UnitEntity&) { return {.hits = Roll(kNinjaSecondHitChance) ? 2 : 1}; }
  // Applies outside the skill only, since kInsteadOfCombo takes over while the skill is active.
  static Combo BaronCombo(UnitEntity&) { return {.hits = 1}; }
  static Combo SaturnCombo(UnitEntity& unit) {
    if (!unit.mSkillActiveNow) return {.hits = 1};
    // During the skill both the number of hits and their strength come from the skill's row, so a
    // change of level can alter either.
    return {.hits = ToInt(unit.SkillRow().sp2), .factor = unit.SkillRow().factorAttack, .moves_on_after_kill = true};
  }

  static constexpr Rule<UnitID, Combo(UnitEntity&)> kCombos[] = {
      {UnitID::ninjablack, NinjaCombo}, {UnitID::baron, BaronCombo}, {UnitID::saturn, SaturnCombo}};

  // Two enemies in turn, with a bounty for each kill.
  static void BountyChain(UnitEntity& unit) {
    EnemyEntity* target = unit.getSingleEnemyTarget();
    // Used up before the first hit, unlike the ordinary combo, so a chain that ends early for want
    // of a second enemy still costs the action.
    unit.mActionable = false;
    unit.setActionAnimation(*target, NOT_RANGED);
    for (int hit = 0; hit < 2 && target; ++hit) {
      // doPhysicalAttack's answer is read as what the enemy has left, so zero or less means that
      // it was killed.
      const bool killed = unit.doPhysicalAttack(*target, unit.getPhysicalDamage(*target), NOT_RANGED) <= 0;
      if (killed) {
        Cost().AddCost(ToInt(unit.SkillRow().sp1));
        // The targets are chosen again after a kill, so that index 0 below is read from a fresh
        // choice.
        unit.targetBlockingEnemiesOrGroundEnemyClose2Goal();
      }
      // After a kill the next victim is first in the renewed list. Otherwise the enemy just struck
      // is still in the list, and index 1 passes over to the one behind it. What is fetched after
      // the second hit goes unused, as the loop ends there.
      target = unit.getEnemyIndexedTarget(killed ? 0 : 1);
      // Only the first pass reports this, since no target is needed after the second.
      if (!target && hit == 0) LOG_INFO(" NO TARGET!");
    }
  }

  static bool BountyChainDuringSkill(UnitEntity& unit) {
    if (!unit.mSkillActiveNow) return false;
    BountyChain(unit);
    // True even if the chain stopped after one hit, so that no ordinary combo follows it.
    return true;
  }

  // In place of a combo, by unit; answers whether it was done.
  static constexpr Rule<UnitID, bool(UnitEntity&)> kInsteadOfCombo[] = {{UnitID::baron, BountyChainDuringSkill}};

  static void actionPhysicalAttackDouble(UnitEntity& unit) {
    // Guards the replacement rules as well as the combo, so BountyChain is not entered with an
    // empty list.
    if (unit.mEnemyTargets.empty()) return;
    if (auto* instead = FindRule(kInsteadOfCombo, unit.mUnitID); instead && instead(unit)) return;

    auto* own_combo = FindRule(kCombos, unit.mUnitID);
    const Combo combo = own_combo ? own_combo(unit) : Combo{};
    for (int hit = 0; hit < combo.hits; ++hit) {
      // Asked for again before each hit, because the previous one may have killed the target or
      // changed the choice.
      EnemyEntity* target = unit.getSingleEnemyTarget();
      if (!target) return;  // A combo that is cut short does not use the action up.
      // Each hit has its own damage calculation, so criticals and counted records are decided hit
      // by hit.
      const bool killed =
          unit.doPhysicalAttack(*target, unit.getPhysicalDamage(*target, combo.factor), NOT_RANGED) <= 0;
      // In this table only Saturn during the skill asks for this. The other combos go on with
      // whatever getSingleEnemyTarget gives for the next hit.
      if (killed && combo.moves_on_after_kill) unit.targetBlockingEnemiesOrGroundEnemyClose2Goal();
      unit.setActionAnimation(*target, NOT_RANGED);
    }
    unit.mActionable = false;
  }

  // SweepHit uses up the action when at least one flyer is hit; with no flyers in range the unit
  // stays as ready as it was.
  static void SweepTheSky(UnitEntity& unit) {
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.mTargetRange)) {
      if (!enemy->IsFly()) continue;
      SweepHit(unit, *enemy);
      unit.setActionAnimation(*enemy, NOT_RANGED);
    }
  }

  static void SweepTheSkyDuringSkill(UnitEntity& unit) {
    if (unit.mSkillActiveNow) SweepTheSky(unit);
  }

  // Before a unit strikes everyone it blocks.
  static constexpr Rule<UnitID, void(UnitEntity&)> kBeforeStrikingAll[] = {{UnitID::forte, SweepTheSkyDuringSkill}};

  // Dyne strikes everyone he blocks only in a last stand, which marks his skill's record.
  static bool InLastStand(const UnitEntity& unit) {
    const BattleParams* record = Skills().GetBattleParamsBySkillID(unit.mSelectedSkill, unit.SkillRow().level);
    // A missing record counts as no last stand, so the unit falls back to a single strike.
    return record && record->sp2 != 0;
  }

  // When a unit strikes everyone it blocks; any other always does.
  static constexpr Rule<UnitID, bool(const UnitEntity&)> kStrikesAllWhen[] = {{UnitID::dyne_qv, InLastStand}};

  static bool StrikesAllBlocked(const UnitEntity& unit) {
    auto* when = FindRule(kStrikesAllWhen, unit.mUnitID);
    return !when || when(unit);
  }

  static void actionPhysicalAttackBlockAll(UnitEntity& unit) {
    // Comes before the check for targets, so flyers in range are swept even when the unit has
    // nobody to aim at. The strike on the ground still follows in the same call.
    ApplyRule(kBeforeStrikingAll, unit.mUnitID, unit);
    // Enemies that he blocks but may not aim at are spared as well.
    if (unit.mEnemyTargets.empty()) return;
    // With nobody blocked, or with the unit's condition unmet, this becomes an ordinary close
    // strike. It also ensures that `blocked` has a last element below.
    if (!unit.isBlockingEnemy() || !StrikesAllBlocked(unit)) return unit.actionSinglePhysicalAttack(NOT_RANGED);
    // A copy, not the unit's own list: RemoveBlockingEnemy erases from that list, and a removal
    // during the loop would invalidate the iteration.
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
    // The stun goes with this action whichever unit casts it; GetStatAttackType is not consulted
    // here.
    Shoot(unit, *target, unit.getMagicDamage(*target), FlyObjID::MagicFire2Enemy, RangeDamageType::auto_, kBriefStun);
  }

  static void Wait(UnitEntity&) {}

  // --- Around a single attack. ---

  static void LowerDefences(EnemyEntity& target) {
    // Both defences are lowered, so the trait helps physical and magic hits alike.
    target.dbfCastPDefDown(kPinoDefenseDown, kForever);
    target.dbfCastMDefDown(kPinoDefenseDown, kForever);
  }

  // By trait, on the target before the strike.
  static constexpr Rule<SkillID, void(EnemyEntity& target)> kBeforeStrike[] = {{SkillID::pino_60121, LowerDefences}};

  // Skills that aim a single spell at the weakest enemy.
  static constexpr SkillID kAimAtTheWeakest[] = {SkillID::baran_30050, SkillID::mummyshooter_20110};

  // Answers how many shots the spell makes, having aimed them.
  static size_t VolleyWhenCounted(UnitEntity& unit) {
    // The flag comes from the getMagicDamage call just before in actionMagicSingleAttack, so the
    // damage must be worked out before the volley is counted.
    if (!unit.mCounterSkillFlag) return 1;
    unit.targetEnemyInRange();
    // With five enemies in range three are shot at, with two enemies two. The limit by size keeps
    // the caller's index inside mEnemyTargets.
    return std::min(unit.mEnemyTargets.size(), kVolleySize);
  }

  static constexpr Rule<UnitID, size_t(UnitEntity&)> kVolleys[] = {{UnitID::nitro_summer, VolleyWhenCounted}};

  // Units whose spells keep the look of the fire, not of their own weapon.
  static constexpr UnitID kPlainFireSpells[] = {UnitID::jalam_summer};

  using enum ACTION_TYPE;

  // Silence does not stop these, since DispatchAction checks it only for the table of spells. That
  // includes MagicAttack80 and PhysicalMagic_NORANGE, although both deal magic damage.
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
      // Its one line would be written on every frame the unit is ready, so it is not.
      {MagicAttackAll, Wait},
  };
};

void UnitEntity::DispatchAction(ACTION_TYPE type) {
  if (auto* action = FindRule(AttackRules::kActions, type)) {
    action(*this);
  } else if (auto* spell = FindRule(AttackRules::kSpells, type)) {
    // A silenced unit skips the spell without using up its action, so it can cast as soon as the
    // silence ends.
    if (!IsSilenced()) spell(*this);
  } else {
    LOG_ERROR("Attack Type Error:{}", static_cast<int>(type));
  }
}

void UnitEntity::actionSinglePhysicalAttack(ATTACK_TYPE at) {
  EnemyEntity* target = getSingleEnemyTarget();
  if (!target) return;
  // Has to come before getPhysicalDamage, which reads the enemy's defence; later it could not
  // affect this hit.
  ApplyRule(AttackRules::kBeforeStrike, mChar1, *target);
  // Asked for once and handed on, because the answer may be a random roll. A second shot thus uses
  // the same factor as the first.
  const float factor = GetAttackFactor();
  const float damage = getPhysicalDamage(*target, factor);
  AttackRules::Strike(*this, *target, damage, at);
  // The extra hit comes after Strike, which has already used the action up, so a missing second
  // enemy changes nothing for the unit.
  if (EnemyEntity* second = getEnemyIndexedTarget(1))
    ApplyRule(AttackRules::kExtraHits, mUnitID, *this, *second, damage, factor);
}

void UnitEntity::actionMagicSingleAttack() {
  if (mEnemyTargets.empty()) return;
  // Sorting happens before the target is fetched, so during these skills the spell goes to the
  // enemy with the lowest share of health.
  if (mSkillActiveNow && Listed(AttackRules::kAimAtTheWeakest, mSelectedSkill)) {
    targetEnemyLifePercentage(HPOrder::LowestFirst);
  }
  EnemyEntity* target = getSingleEnemyTarget();
  if (!target) return;

  // No attack factor is passed in, so there is none to report against the unit's own.
  const float damage = getMagicDamage(*target, GetAttackFactor());
  // Follows the damage calculation because several of these effects depend on the flag it sets. A
  // chance is rolled once here, so the shots of a volley share one result.
  const ShotEffect effect = GetStatAttackType();
  auto* volley = FindRule(AttackRules::kVolleys, mUnitID);
  // The volley may choose the targets anew, but the damage stays the one worked out against the
  // first target and is used for each shot.
  const size_t shots = volley ? volley(*this) : 1;
  const bool plain_fire = Listed(AttackRules::kPlainFireSpells, mUnitID);
  for (size_t shot = 0; shot < shots; ++shot) {
    // Read by index so that a volley spreads over different enemies. A single shot takes the head
    // of the list.
    target = mEnemyTargets[shot];
    actionShoot(*target, damage, FlyObjID::MagicFire2Enemy, RangeDamageType::auto_, effect, plain_fire);
  }
  // After a volley this is the last enemy shot at.
  setActionAnimation(*target, RANGED);
  LOG_INFO("{} 魔攻 {}", name(), target->name());
  mActionable = false;
}

}  // namespace hexwatch
