// Healing: the healer's action, how strong a heal is, and growth of the maximum HP.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

namespace {

// How many allies a skill lets its healer treat at once.
struct WiderHeal {
  SkillID skill;
  int patients;
};

constexpr WiderHeal kWiderHeals[] = {
    {SkillID::morgan_50060, 2}, {SkillID::karetovi_vl_503000, 3}, {SkillID::pugi_summer_602900, 2}};

int SometimesSeveral(const BattleParams& trait, int) { return Roll(trait.sp0) ? ToInt(trait.sp1) : 1; }

// By the type of the healer's trait.
constexpr Rule<SkillID, int(const BattleParams& trait, int usual)> kPatientsByTrait[] = {
    {SkillID::pius_502190, SometimesSeveral}};

// Healers who give each patient the whole heal, not a share of it.
constexpr UnitID kHealEachInFull[] = {UnitID::karetovi_vl};

int PatientsAtOnce(const UnitEntity& healer, int usual) {
  const BattleParams& trait = healer.TraitRow();
  int patients = usual;
  if (auto* by_trait = FindRule(kPatientsByTrait, trait.skillType)) patients = by_trait(trait, usual);
  for (const WiderHeal& wider : kWiderHeals) {
    if (healer.IsRunningSkill(wider.skill)) patients = wider.patients;
  }
  return patients;
}

}  // namespace

struct UnitEntity::HealingRules {
  static constexpr float kRestThatBoostsHeal = 4;

  // Summer Pugi turns on the enemy when she has a hand free.
  static void AttackWithFreeHand(UnitEntity& healer) {
    if (healer.mUnitTargets.size() > 1) return;
    healer.targetBlockingEnemiesOrEnemyClose2GoalAirPriority();
    healer.actionMagicSingleAttack();
  }

  // Before the healer heals, by the skill that runs.
  static constexpr Rule<SkillID, void(UnitEntity&)> kBeforeHeal[] = {{SkillID::pugi_summer_602900, AttackWithFreeHand}};

  static float StrongerAfterRest(const UnitEntity& healer, float power) {
    return healer.mTimerAfterLastAction >= kRestThatBoostsHeal ? power + power * healer.TraitRow().factorHeal : power;
  }

  // By trait, the power of the healer's heals.
  static constexpr Rule<SkillID, float(const UnitEntity&, float power)> kHealPower[] = {
      {SkillID::charlotte_adjust_heal_517, StrongerAfterRest}};

  static float TraitFactor(const UnitEntity& patient) { return 1 + patient.TraitRow().factorHeal; }

  // By the patient, how much more a heal gives.
  static constexpr Rule<UnitID, float(const UnitEntity& patient)> kHealTaken[] = {{UnitID::brut, TraitFactor}};
};

void UnitEntity::actionMagicHeal(int maxShots) {
  if (mSkillActiveNow) ApplyRule(HealingRules::kBeforeHeal, mSelectedSkill, *this);
  if (mUnitTargets.empty()) return;

  const int patients = Clamp(PatientsAtOnce(*this, maxShots), 1, static_cast<int>(mUnitTargets.size()));
  PutIsolateVfx(VFXOBJS::VFX_HEAL);
  setActionAnimation(*mUnitTargets.front(), ATTACK_TYPE::ALL);
  const bool shared = !Listed(kHealEachInFull, mUnitID);
  const float amount = getFactorHeal() / static_cast<float>(shared ? patients : 1);
  for (int i = 0; i < patients; ++i) HealExec(*mUnitTargets[i], amount);
  mActionable = false;
}

float UnitEntity::getFactorHeal() {
  const BattleParams counted = TakeCounteredParams();
  float power =
      mPrmAttack + mPrmAttack * counted.factorHeal + mPrmAttack * (mCurrentBuff.factorHeal + mCurrentBuff.factorAttack);
  LOG_INFO(" HealPrm:{} : {} : {} : {}", mPrmAttack, counted.factorHeal, mCurrentBuff.factorHeal,
           mCurrentBuff.factorAttack);
  auto* by_trait = FindRule(HealingRules::kHealPower, mChar1);
  return by_trait ? by_trait(*this, power) : power;
}

void UnitEntity::HealExec(UnitEntity& ue, float healval, bool vfx, bool sound) {
  float amount = healval;
  if (auto* taken = FindRule(HealingRules::kHealTaken, ue.mUnitID)) amount *= taken(ue);
  if (const UnitEntity* gymnos = Units().IsUnitExistInRange(pHex6WithoutMe(), UnitID::gymnos_qv)) {
    amount += gymnos->TraitRow().factorHeal * healval;
  }
  LOG_INFO(" 回復量 : {} : {}", healval, amount);
  if (!ue.mIsDead) ue.EntityHeal(amount, vfx, sound);
  mTimerAfterLastAction = 0;
}

void UnitEntity::HealPercent(UnitEntity& ue, float healper, bool vfx, bool sound) {
  if (healper != 0) HealExec(ue, ue.mMaxHP * healper, vfx, sound);
}

void UnitEntity::addBothHP(float value, float addmaxhp, float maxv) {
  LOG_WARNING(" Add BothHP {} : {} : {}", value, addmaxhp, maxv);
  const float max_hp = maxv != 0 ? std::min(mMaxHP + addmaxhp, maxv) : mMaxHP + addmaxhp;
  mBuffHP += max_hp - mMaxHP;  // Each action works the maximum out anew, from this among others.
  mMaxHP = max_hp;
  setCurrentHP(std::min(mCurrentHP + value, mMaxHP), 0);
}

}  // namespace hexwatch
