// Healing: the healer's action, how strong a heal is, and growth of the maximum HP.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

namespace {

constexpr float kRestThatBoostsHeal = 4;

// How many allies a skill lets its healer treat at once.
struct WiderHeal {
  SkillID skill;
  int patients;
};

constexpr WiderHeal kWiderHeals[] = {
    {SkillID::morgan_50060, 2}, {SkillID::karetovi_vl_503000, 3}, {SkillID::pugi_summer_602900, 2}};

int PatientsAtOnce(const UnitEntity& healer, int usual) {
  const BattleParams& trait = healer.TraitRow();
  int patients = usual;
  if (trait.skillType == SkillID::pius_502190) patients = Roll(trait.sp0) ? ToInt(trait.sp1) : 1;
  for (const WiderHeal& wider : kWiderHeals) {
    if (healer.IsRunningSkill(wider.skill)) patients = wider.patients;
  }
  return patients;
}

}  // namespace

void UnitEntity::actionMagicHeal(int maxShots) {
  // Summer Pugi turns on the enemy when she has a hand free.
  if (IsRunningSkill(SkillID::pugi_summer_602900) && mUnitTargets.size() <= 1) {
    targetBlockingEnemiesOrEnemyClose2GoalAirPriority();
    actionMagicSingleAttack();
  }
  if (mUnitTargets.empty()) return;

  const int patients = Clamp(PatientsAtOnce(*this, maxShots), 1, static_cast<int>(mUnitTargets.size()));
  PutIsolateVfx(VFXOBJS::VFX_HEAL);
  setActionAnimation(*mUnitTargets.front(), ATTACK_TYPE::ALL);
  const bool shared = mUnitID != UnitID::karetovi_vl;
  const float amount = getFactorHeal() / static_cast<float>(shared ? patients : 1);
  for (int i = 0; i < patients; ++i) HealExec(*mUnitTargets[i], amount);
  mActionable = false;
}

float UnitEntity::getFactorHeal() {
  const BattleParams counted = TakeCounteredParams();
  float power =
      mPrmAttack + mPrmAttack * counted.factorHeal + mPrmAttack * (mCurrentBuff.factorHeal + mCurrentBuff.factorAttack);
  if (mChar1 == SkillID::charlotte_adjust_heal_517 && mTimerAfterLastAction >= kRestThatBoostsHeal) {
    power += power * TraitRow().factorHeal;
  }
  return power;
}

void UnitEntity::HealExec(UnitEntity& ue, float healval, bool vfx, bool sound) {
  float amount = healval;
  if (ue.mUnitID == UnitID::brut) amount *= 1 + ue.TraitRow().factorHeal;
  if (const UnitEntity* gymnos = Units().IsUnitExistInRange(pHex6WithoutMe(), UnitID::gymnos_qv)) {
    amount += gymnos->TraitRow().factorHeal * healval;
  }
  if (!ue.mIsDead) ue.EntityHeal(amount, vfx, sound);
  mTimerAfterLastAction = 0;
}

void UnitEntity::HealPercent(UnitEntity& ue, float healper, bool vfx, bool sound) {
  if (healper != 0) HealExec(ue, ue.mMaxHP * healper, vfx, sound);
}

void UnitEntity::addBothHP(float value, float addmaxhp, float maxv) {
  const float max_hp = maxv != 0 ? std::min(mMaxHP + addmaxhp, maxv) : mMaxHP + addmaxhp;
  mBuffHP += max_hp - mMaxHP;  // Each action works the maximum out anew, from this among others.
  mMaxHP = max_hp;
  setCurrentHP(std::min(mCurrentHP + value, mMaxHP), 0);
}

}  // namespace hexwatch
