// How hard a unit hits:
//
//   attack'  = attack + attack * bonuses + flat bonuses
//   defence' = defence + defence * changes
//   damage   = max(attack' - defence', 5 % of attack') * (1 + damage bonus)
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "battle/skills/skill.h"

namespace hexwatch {

using namespace battle_services;

namespace {

// Which fields of a skill record apply to a hit.
struct HitKind {
  // Pointers to members let calcDamage read the same chosen field from both the buff and the
  // counted record.
  float BattleParams::*defense_change;
  float BattleParams::*damage_bonus;
};

// Gives one pair of fields out of four. The fields for a blocked enemy replace the general ones
// and are not added to them.
HitKind KindOfHit(bool magic, bool blocked) {
  using P = BattleParams;
  if (magic)
    return blocked ? HitKind{&P::enemyBlkMagic, &P::factorBMkDamage} : HitKind{&P::enemyMagic, &P::factorMgkDamage};
  return blocked ? HitKind{&P::enemyBlkDefense, &P::factorBlkDamage} : HitKind{&P::enemyDefense, &P::factorDamage};
}

StatAttack PoisonOfStrength(int percent) {
  using enum StatAttack;
  constexpr std::pair<int, StatAttack> kPoisons[] = {
      {1, poison1}, {2, poison2}, {5, poison5}, {7, poison7}, {10, poison10}};
  for (const auto& [strength, kind] : kPoisons) {
    if (strength == percent) return kind;
  }
  // Any strength missing from the table ends here, so 3 gives poison3, and so do 4 or 6.
  return poison3;
}

}  // namespace

// calcDamage collects the bonuses in a Blow and settles attack and defence, then DamageOf turns
// those into a number. The tables hold what certain traits, counted records and units add on the
// way.
struct UnitEntity::DamageRules {
  static constexpr float kLeastDamageShare = 0.05f;
  static constexpr float kAttackPerSacrifice = 50;
  static constexpr float kLuckyHitChance = 0.25f;
  static constexpr float kFinishBelow = 0.2f;
  static constexpr float kPatientWait = 3;
  static constexpr float kAmoreyStun = 1.5f;

  // A hit while it is being worked out.
  struct Blow {
    // References, so a Blow must not outlive the hit it describes. The bonuses are fractions: 0.3
    // adds 30 %.
    UnitEntity& unit;
    EnemyEntity& enemy;
    float attack;
    float defense;
    float attack_bonus = 0;
    float damage_bonus = 0;
  };

  // --- When a trait's attack bonus counts. ---

  static bool AgainstShooters(const Blow& blow, const BattleParams&) { return blow.enemy.IsLongRange(); }
  static bool SometimesDuringSkill(const Blow& blow, const BattleParams& trait) {
    // Outside the skill no roll is made.
    return blow.unit.mSkillActiveNow && Roll(trait.sp0);
  }
  static bool Sometimes(const Blow&, const BattleParams&) { return Roll(kLuckyHitChance); }
  static bool AfterPatientWait(const Blow& blow, const BattleParams&) {
    // Reads the time since the previous damage calculation, which is why calcDamage resets the
    // timer only after the traits have been applied.
    return blow.unit.mTimerAfterLastAction >= kPatientWait;
  }
  static bool AgainstTheUnblocked(const Blow& blow, const BattleParams&) { return !blow.enemy.IsBlocked(); }
  static bool AfterTakingAim(const Blow& blow, const BattleParams& trait) {
    return blow.unit.mTimerAfterLastAction >= trait.generalTimer;
  }

  static constexpr Rule<SkillID, bool(const Blow&, const BattleParams& trait)> kTraitBonusCounts[] = {
      {SkillID::amorey_adjust_attack_513, AgainstShooters}, {SkillID::nitro_adjust_attack_514, SometimesDuringSkill},
      {SkillID::bashkar_adjust_attack_526, Sometimes},      {SkillID::barlitz_50141, AfterPatientWait},
      {SkillID::mummyshooter_201190, AgainstTheUnblocked},  {SkillID::kazard_401590, AfterTakingAim},
  };

  static BattleParams Registered(SkillID trait) {
    return OrNeutral(Skills().GetBattleParamsBySkillID(trait, SkillManager::kAnyLevel));
  }

  // --- A trait's flat bonus, where it counts. ---

  static void FinishTheWeak(Blow& blow) {
    // A target at exactly 20 % of its health still counts as weak.
    if (blow.enemy.getHPPercent() > kFinishBelow) return;
    // Added to the attack itself, so percentage bonuses raise it too. Attack 100 with 50 from here
    // and a bonus of 0.2 gives 180, while 50 as a flat bonus in calcDamage would give 170.
    blow.attack += Registered(blow.unit.mChar1).directAttack;
    LOG_INFO("レッカースペシャル={}", blow.attack);
  }

  static constexpr Rule<SkillID, void(Blow&)> kTraitFlatBonus[] = {{SkillID::wrecker_50051, FinishTheWeak}};

  static void ApplyTrait(Blow& blow) {
    const SkillID id = blow.unit.mChar1;
    // The record is looked up only for a trait listed in the table, and its bonus is added only if
    // the condition holds.
    if (auto* counts = FindRule(kTraitBonusCounts, id)) {
      const BattleParams trait = Registered(id);
      if (counts(blow, trait)) blow.attack_bonus += trait.factorAttack;
    }
    ApplyRule(kTraitFlatBonus, id, blow);
  }

  // --- By the id of the counted record that the hit draws on. ---

  static void StrongerAgainstFlyers(Blow& blow, const BattleParams& counted) {
    if (blow.enemy.IsFly()) blow.attack_bonus += counted.sp0;
  }

  static void SometimesStun(Blow& blow, const BattleParams& counted) {
    // A record whose sp1 is zero stuns nobody, even when the roll succeeds.
    if (Roll(counted.sp0) && counted.sp1 > 0) blow.enemy.dbfStun(counted.sp1);
  }

  static constexpr Rule<SkillID, void(Blow&, const BattleParams& counted)> kCounted[] = {
      {SkillID::billford_summer_502600, StrongerAgainstFlyers},
      {SkillID::rai_summer_502300, SometimesStun},
  };

  // --- What other units' traits add. ---

  static void TakeAlcanasBlessing(Blow& blow) {
    const BattleParams* blessing = Skills().GetBattleParamsBySkillID(SkillID::alcana_300190, kTraitLevel);
    // The neighbouring cells are searched last, after the cheaper tests. The bonus is added once,
    // however many such neighbours there are.
    if (blessing && !blow.enemy.IsBlocked() && Units().IsUnitExistInRange(blow.unit.pHex6WithoutMe(), UnitID::alcana)) {
      blow.attack_bonus += blessing->factorAttack;
    }
  }

  static void UseRothhartsCurse(Blow& blow) {
    const BattleParams* curse = Skills().GetBattleParamsBySkillID(SkillID::rothhart_501690, kTraitLevel);
    // The record must have an owner in `u`, because the curse works within that unit's range, not
    // the attacker's.
    if (!curse || !curse->u || !blow.enemy.IsInRange(curse->u->mTargetRange)) return;
    // Here enemyDefense is the share that remains, so 0.7 turns 100 into 70. Elsewhere in the
    // calculation the same field is a change, where -0.3 would do that.
    blow.defense *= curse->enemyDefense;
    LOG_INFO("ロットハルト={}", blow.defense);
  }

  static void RollCriticalHit(Blow& blow) {
    const BattleParams* critical = Skills().GetBattleParams(blow.unit, SkillID::stun_501);
    if (!critical || !Roll(critical->sp0)) return;
    // Raises the attack at once, so the percentage bonuses multiply it: attack 100 with a critical
    // of 0.5 and a bonus of 0.2 becomes 150, then 180.
    blow.attack += blow.attack * critical->factorAttack;
    LOG_INFO("uAm: 素質 501 : atk={}", blow.attack);
    blow.defense = std::max(0.0f, blow.defense + blow.defense * critical->enemyDefense);
    LOG_INFO("uAm: 素質 501 : def={}", blow.defense);
    // The stun is applied while the damage is still being worked out, so calling a damage function
    // just to look at the number would affect the enemy.
    if (critical->sp1 > 0) blow.enemy.dbfStun(critical->sp1);
  }

  // Answers the blow with its final attack and defence.
  static Blow calcDamage(bool isMagic, Blow blow) {
    UnitEntity& unit = blow.unit;
    const BattleParams& buff = unit.mCurrentBuff;
    // Taken once for each calculation and before the flag is set, since an owner in `u` is the
    // sign that a counted record applies.
    const BattleParams counted = unit.TakeCounteredParams();
    unit.mCounterSkillFlag = counted.u != nullptr;
    const HitKind kind = KindOfHit(isMagic, blow.enemy.IsBlocked());
    // Assigned, not added, so this must come before the steps below that add to the bonus.
    blow.attack_bonus = buff.factorAttack + counted.factorAttack;
    blow.damage_bonus = buff.*kind.damage_bonus + counted.*kind.damage_bonus;

    // The steps down to the critical hit depend on their order: conditions on waiting need the old
    // timer, and the critical hit works on an attack and defence already changed by traits and the
    // curse.
    ApplyTrait(blow);
    if (unit.mCounterSkillFlag) ApplyRule(kCounted, counted.id, blow, counted);
    TakeAlcanasBlessing(blow);
    UseRothhartsCurse(blow);
    unit.mTimerAfterLastAction = 0;
    RollCriticalHit(blow);

    const float flat_bonus = unit.mModAttack + buff.directAttack + counted.directAttack;
    const float defense_change = buff.*kind.defense_change + counted.*kind.defense_change;
    // Flat bonuses are added after the percentage and are not raised by it: attack 100, bonus 0.5
    // and flat 20 give 170. The floor of zero keeps strong penalties from making the attack
    // negative.
    blow.attack = std::max(0.0f, blow.attack + blow.attack * blow.attack_bonus + flat_bonus);
    // A change of -0.3 turns defence 40 into 28; anything below -1 ends at zero, so a lowered
    // defence cannot add damage.
    blow.defense = std::max(0.0f, blow.defense + blow.defense * defense_change);
    LOG_INFO("uAm: 攻P: {} : {} : {} : {}", blow.attack, blow.defense, blow.attack_bonus, blow.damage_bonus);
    return blow;
  }

  static float DamageOf(const Blow& blow) {
    const BattleParams* piercing = Skills().GetBattleParams(blow.unit, SkillID::whiteknightb_505);
    // The trait's share replaces the usual 5 % instead of being added to it.
    const float least = blow.attack * (piercing ? piercing->factorAttack : kLeastDamageShare);
    const float through = std::max(blow.attack - blow.defense, least);
    // With attack 100, defence 98 and a damage bonus of 0.2, the least share of 5 gets through and
    // the bonus makes it 6.
    return through + blow.damage_bonus * through;
  }

  // --- The ailment on a unit's normal shots. ---

  static ShotEffect CountedStun(const UnitEntity& unit) {
    // This and the other counted effects read the flag left by the latest damage calculation, so
    // the damage of a shot must be worked out before its effect is asked for.
    return unit.mCounterSkillFlag ? ShotEffect{StatAttack::stun, kAmoreyStun} : ShotEffect{};
  }

  static ShotEffect SpOnHit(const UnitEntity&) { return {StatAttack::spplus}; }

  static ShotEffect CountedPoison(const UnitEntity& unit) {
    // The zero means no override, so the poison lasts as long as the skill's row says.
    return unit.mCounterSkillFlag ? unit.GetStandardPoisonEffect(0) : ShotEffect{};
  }

  static ShotEffect CountedChanceOfStun(const UnitEntity& unit) {
    const BattleParams& row = unit.SkillRow();
    return unit.mCounterSkillFlag && Roll(row.sp0) ? ShotEffect{StatAttack::stun, row.sp1} : ShotEffect{};
  }

  static ShotEffect SlowDuringSkill(const UnitEntity& unit) {
    // For this effect the second field carries a row number, not a length of time as it does for a
    // stun.
    constexpr float kRowWithTheSlow = 1;
    return unit.mSkillActiveNow ? ShotEffect{StatAttack::folker_2305, kRowWithTheSlow} : ShotEffect{};
  }

  static constexpr Rule<UnitID, ShotEffect(const UnitEntity&)> kShotEffects[] = {
      {UnitID::amorey, CountedStun},          {UnitID::beelzebub, SpOnHit},
      {UnitID::fu_summer, CountedPoison},     {UnitID::nitro_summer, CountedChanceOfStun},
      {UnitID::folker_2305, SlowDuringSkill},
  };

  // Skills that make the unit's physical hits magic.
  static constexpr SkillID kEnchantedHits[] = {SkillID::alec_98001, SkillID::billford_60090};

  // --- What a unit adds to its attack, by unit. ---

  static float SacrificesFeedTheSpell(const UnitEntity&) {
    // Three sacrifices add 150 to the attack.
    return static_cast<float>(Skill::ZahaMulti()) * kAttackPerSacrifice;
  }

  static float SacrificesFeedTheArm(const UnitEntity& unit) {
    return unit.SkillRow().sp2 * static_cast<float>(Skill::ZahaMulti());
  }

  static constexpr Rule<UnitID, float(const UnitEntity&)> kSpellAttack[] = {
      {UnitID::zacharoff, SacrificesFeedTheSpell}};
  // Used by GetPmAttack only, while kSpellAttack is used by getMagicDamage only, so changing one
  // does not change the other.
  static constexpr Rule<UnitID, float(const UnitEntity&)> kShownAttack[] = {{UnitID::zacharoff, SacrificesFeedTheArm}};

  // The factor of a unit's next attack, by unit; any other's is 1.
  static float SometimesTraitFactor(const UnitEntity& unit) {
    // Rolled at each call, so two calls within one action may disagree.
    if (!Roll(unit.TraitRow().sp0)) return 1;
    LOG_INFO("夏ビルスペシャル : {}", unit.TraitRow().factorAttack);
    return unit.TraitRow().factorAttack;
  }

  static constexpr Rule<UnitID, float(const UnitEntity&)> kAttackFactors[] = {
      {UnitID::billford_summer, SometimesTraitFactor},
  };
};

BattleParams UnitEntity::TakeCounteredParams() {
  BattleParams counted = Skills().GetCounteredBattleParams(*this);
  // The hook is given the record before the hit uses it, so it has to run before the return.
  Skill::instance()->WhenGetCounteredBattleParams(counted, *this);
  return counted;
}

float UnitEntity::getPhysicalDamage(EnemyEntity& eneE, float factor) {
  // Enchanted hits take their bonuses and defence changes from the magic fields, but the defence
  // they start from below is still the physical one.
  const bool enchanted = mSkillActiveNow && Listed(DamageRules::kEnchantedHits, mSelectedSkill);
  const float defense = eneE.pDefense() * eneE.DefPhysics();
  // The factor scales the base attack alone, before bonuses and defence.
  return DamageRules::DamageOf(DamageRules::calcDamage(enchanted, {*this, eneE, mPrmAttack * factor, defense}));
}

float UnitEntity::getMagicDamage(EnemyEntity& eneE, float factor) {
  const float defense = eneE.DefMagic() + static_cast<float>(eneE.Resistance());
  DamageRules::Blow blow = DamageRules::calcDamage(true, {*this, eneE, mPrmAttack * factor, defense});
  // Added after calcDamage, so percentage bonuses and criticals do not raise it. It still comes
  // before DamageOf, so defence is taken off the sum and the least share grows with it.
  if (auto* extra = FindRule(DamageRules::kSpellAttack, mUnitID)) blow.attack += extra(*this);
  return DamageRules::DamageOf(blow);
}

float UnitEntity::GetAttackFactor() const {
  auto* factor = FindRule(DamageRules::kAttackFactors, mUnitID);
  return factor ? factor(*this) : 1;
}

UnitEntity::ShotEffect UnitEntity::GetStatAttackType() const {
  auto* effect = FindRule(DamageRules::kShotEffects, mUnitID);
  return effect ? effect(*this) : ShotEffect{};
}

UnitEntity::ShotEffect UnitEntity::GetStandardPoisonEffect(float aOverrideTime) const {
  const BattleParams& row = SkillRow();
  if (!Roll(row.sp1)) return {};
  // sp1 was the chance; sp2 gives the strength and sp0 the time, unless the caller passes a time
  // above zero.
  return {PoisonOfStrength(ToInt(row.sp2)), aOverrideTime > 0 ? aOverrideTime : row.sp0};
}

// A separate sum from the one in calcDamage, which starts from mPrmAttack and does not call this.
// A bonus added here does not change the damage worked out above.
float UnitEntity::GetPmAttack() const {
  constexpr float kLossPerFireRate = 3;
  constexpr float kLeastWhileBurning = 0.1f;
  const auto bonus_of = [](SkillID trait, int level) {
    const BattleParams* record = Skills().GetBattleParamsBySkillID(trait, level);
    return record ? record->factorAttack : 0;
  };

  float bonus = mCurrentBuff.factorAttack + mCurrentBuff.factorHeal;
  const bool stands_high = LogicMapManager::instance()->GetMapHeight(mColRow) > LogicMapManager::kGroundHeight;
  if (stands_high) bonus += bonus_of(SkillID::forte_602390, kTraitLevel);
  if (mUnitClass == UNIT_CLASS::SHOOTER) bonus += bonus_of(SkillID::leonhart_summer_602490, SkillManager::kAnyLevel);

  // The two corrections have different bases: mCorrectAtk is a share of mOrgAttack, mChr5011_Param
  // a share of mPrmAttack.
  float attack = mModAttack + mPrmAttack + mCorrectAtk * mOrgAttack + mPrmAttack * mChr5011_Param;
  if (auto* extra = FindRule(DamageRules::kShownAttack, mUnitID)) attack += extra(*this);

  // Burning costs three times its rate: 0.2 leaves 40 %. From 0.3 upwards the result stays at 10
  // %, so it cannot reach zero or turn negative.
  const float vigour = IsBurning() ? std::max(kLeastWhileBurning, 1 - kLossPerFireRate * pFlareParam()) : 1;
  // The percentage bonus applies to `attack` but not to directAttack or mFavAttack, while burning
  // weakens the whole sum.
  return vigour * (mCurrentBuff.directAttack + attack + bonus * attack + mFavAttack);
}

void UnitEntity::AddCorrectAtk(float addvalue, int maxskillCount, float maxValue) {
  // Stops adding once the skill counter has passed the given count. With a limit of 0.5, adding
  // 0.1 to 0.45 gives 0.5.
  if (mSkillCounter <= maxskillCount) mCorrectAtk = std::min(maxValue, mCorrectAtk + addvalue);
}

}  // namespace hexwatch
