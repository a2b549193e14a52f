// When a unit acts, and how its hits and shots are delivered. The action timer stops once the unit is ready, so a unit
// that has waited acts in the first frame that offers a target.
#include "battle/enemies/shooting_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/services.h"
#include "battle/units/unit/projectiles.h"

namespace hexwatch {

using namespace battle_services;

namespace {

constexpr float kShortestInterval = 0.05f;
constexpr float kFireworksChance = 0.1f;

// "EV03_10" to "EV03_17", and their "_EX" variants.
bool IsFestivalStage(std::string_view stage) {
  constexpr std::string_view kPrefix = "EV03_1";
  constexpr std::string_view kChallenge = "_EX";
  if (stage.ends_with(kChallenge)) stage.remove_suffix(kChallenge.size());
  // The length is tested first, so back() is not reached with an empty name. "EV03_13_EX" has been
  // cut to "EV03_13" and passes; "EV03_18" fails on its last digit.
  return stage.size() == kPrefix.size() + 1 && stage.starts_with(kPrefix) && stage.back() >= '0' && stage.back() <= '7';
}

void CallFireWorks(const UnitEntity& unit) {
  if (IsFestivalStage(BattleGameManager::instance()->GetStageName()) && Roll(kFireworksChance)) {
    VFXManager::SetVFX(unit.GetCenterPosition(), VFXOBJS::VFX_45_FireworksRainbow);
  }
}

}  // namespace

// The rules are plain functions in tables, looked up by the unit's skill or its ID. As a nested
// type they can reach the unit's private state.
struct UnitEntity::ActionRules {
  // --- The share of the interval that a trait takes off. ---

  static float FasterWithEachKill(UnitEntity& unit) {
    // Three kills take off 12 percent; from the fifth on it stays at 20.
    constexpr int kKillsThatCount = 5;
    constexpr float kPerKill = 0.04f;
    return static_cast<float>(std::min(unit.mKillCount, kKillsThatCount)) * kPerKill;
  }

  static float FasterAsVeteran(UnitEntity& unit) {
    constexpr int kKillsNeeded = 7;
    constexpr float kVeteranResistance = 0.5f;
    constexpr float kVeteranShare = 0.15f;
    if (unit.mKillCount < kKillsNeeded) return 0;
    // Runs each time the interval is worked out. Repeats do nothing, because SetStatusRegist
    // ignores a resistance that is not stronger than the present one.
    unit.SetStatusRegist(kVeteranResistance, kForever);
    return kVeteranShare;
  }

  static float FasterWhenHurt(UnitEntity& unit) {
    constexpr float kAtMost = 0.5f;
    // At 70 percent HP this takes off 0.3; from half HP downwards it stays at 0.5.
    return std::min(1 - unit.getHPPercent(), kAtMost);
  }

  static float FasterInCrowd(UnitEntity&) {
    constexpr int kCrowd = 6;
    constexpr float kCrowdShare = 0.07f;
    return Units().LiveUnitNum() >= kCrowd ? kCrowdShare : 0;
  }

  static constexpr Rule<SkillID, float(UnitEntity&)> kHaste[] = {
      {SkillID::leonhart_adjust_speed_518, FasterWithEachKill},
      {SkillID::pugi_adjust_speed_519, FasterAsVeteran},
      {SkillID::theodor_adjust_speed_520, FasterWhenHurt},
      {SkillID::rai_summer_502390, FasterInCrowd},
  };

  // --- Just before the unit acts. A rule may pick another action for this frame. ---

  static void ShootDuringSkill(UnitEntity& unit, ACTION_TYPE& action) {
    if (unit.mSkillActiveNow) action = ACTION_TYPE::PhysicalAttackRangeOnly;
  }

  static void SteelWhenHurt(UnitEntity& unit, ACTION_TYPE&) {
    constexpr float kBelow = 0.5f;
    constexpr float kBonus = 100;
    // SetModData overwrites, so calling this in each ready frame does not pile the bonus up.
    if (unit.getHPPercent() < kBelow) unit.SetModData(kBonus, kBonus);
  }

  static void RestDuringSkill(UnitEntity& unit, ACTION_TYPE& action) {
    // Only the normal action is dropped; the special function has already run in this frame.
    if (unit.mSkillActiveNow) action = ACTION_TYPE::DoNothing;
  }

  static void RageWhenGorged(UnitEntity& unit, ACTION_TYPE&) {
    // Slightly under one and a half times, so HP that rounding leaves a hair short of that still
    // counts.
    constexpr float kGorged = 1.499f;  // of the starting HP
    constexpr float kBonus = 0.2f;
    if (unit.mCurrentHP >= unit.mOrgMaxHP * kGorged) {
      LOG_INFO("ジェイドSP ATTACK {}", unit.mPrmAttack);
      unit.SetModData(kBonus * unit.mPrmAttack, kBonus * unit.mPrmDefense);
    }
  }

  static void ReachWithNewRange(UnitEntity& unit, ACTION_TYPE& action) {
    if (unit.range_replaced_) action = ACTION_TYPE::PhysicalAttackSingle;
  }

  static constexpr Rule<UnitID, void(UnitEntity&, ACTION_TYPE&)> kBeforeAction[] = {
      {UnitID::kazard, ShootDuringSkill}, {UnitID::corca, SteelWhenHurt},     {UnitID::folker, RestDuringSkill},
      {UnitID::jade, RageWhenGorged},     {UnitID::atoms, ReachWithNewRange},
  };
};

// Not a plain getter: a haste rule may also change the unit. An interval of 2 with a speed factor
// of 0.5 and a share of 0.2 gives 2 * 0.5 * 0.8 = 0.8 seconds, so a smaller factor means a faster
// unit.
float UnitEntity::GetCurrentInterval() {
  auto* haste = FindRule(ActionRules::kHaste, mChar1);
  const float share_off = haste ? haste(*this) : 0;
  // The lower bound keeps the interval above 0 however much buffs and traits take off.
  return std::max(kShortestInterval, mAttackInterval * (mCurrentBuff.factorSpeed * (1 - share_off)));
}

void UnitEntity::BeforeActionProcess(float dt) {
  if (mAnim->IsAnimationFinished()) mIsAnimating = false;
  if (!mActionable) mActionTimer += dt;
  const float interval = GetCurrentInterval();
  if (mActionTimer < interval) return;
  // Subtracting keeps the overshoot for the next action: 1.02 seconds against an interval of 1
  // leave 0.02.
  mActionTimer -= interval;
  // The bonuses of the last action end when the unit becomes ready again, not while it waits for a
  // target. The rules before the action can then set them anew in the same frame.
  if (!std::exchange(mActionable, true)) clearModData();
}

void UnitEntity::UpdateUnitActionModule(float dt) {
  BeforeActionProcess(dt);
  if (!mActionable) return;

  // The factor applies to the starting HP alone. With 1000 at the start, a buff of 100, a factor
  // of 0.2 and 50 from mTimerHP, the maximum is 50 + 1100 + 200 = 1350.
  mMaxHP = mTimerHP + (mOrgMaxHP + mBuffHP) + mOrgMaxHP * mCurrentBuff.factorHP;
  UpdateUnitTargetModule();
  // A special function comes on top of the normal action, which follows in the same frame.
  if (mSkillActiveNow) useSpecialFunction();

  // A copy, so that a rule changes the action for this frame and leaves mActionType as it was.
  ACTION_TYPE action = mActionType;
  ApplyRule(ActionRules::kBeforeAction, mUnitID, *this, action);
  mTimerAfterLastAction += dt;
  DispatchAction(action);
  // The unit was ready above, so a cleared flag means that its action has been spent. Otherwise it
  // stays ready and tries again next frame.
  if (!mActionable) FinishAction();
}

void UnitEntity::FinishAction() {
  if (mCounterSkillFlag) Skills().ProcessCounteredBattleParams(*this);
  CallFireWorks(*this);
  if (mMultiActionCount > 0) {
    LOG_INFO("uam: MultiAction= {}", mMultiActionCount);
    --mMultiActionCount;
  }
}

void UnitEntity::setMultiAction(int count) {
  // A count of 0 or less leaves a running series alone; a positive one replaces what is left of
  // it.
  if (count > 0) mMultiActionCount = count;
}

void UnitEntity::SetModData(float modAtk, float modDef) {
  // 0 means "leave as it is", so one bonus can be set without touching the other, but neither can
  // be taken away here.
  if (modAtk != 0) mModAttack = modAtk;
  if (modDef != 0) mModDefense = modDef;
}

bool UnitEntity::IsShot(const EntityBase& target, ATTACK_TYPE at) const {
  // ALL goes by distance: a neighbour is struck, a target farther off is shot at. With the other
  // types distance does not matter.
  return at == ATTACK_TYPE::ALL ? IsRangedAttack(target) : at == ATTACK_TYPE::RANGED;
}

void UnitEntity::setActionAnimation(const EntityBase& target, ATTACK_TYPE at) {
  // A running pass is neither restarted nor turned towards a new target.
  if (!mAnim->IsAnimationFinished()) return;
  mIsAnimating = true;
  SetActionDirection(target);
  if (mSkillActiveNow && mAnim->HaveSpecifiedAnimation(AnimAction::SKILL_ATK)) {
    mAnim->SetActionStatus(AnimAction::SKILL_ATK);
  } else {
    mAnim->SetActionStatusAttack(IsShot(target, at));
  }
}

float UnitEntity::doPhysicalAttack(EnemyEntity& target, float damage, ATTACK_TYPE type) {
  const bool shot = IsShot(target, type);
  const char* kind =
      shot ? (type == ATTACK_TYPE::RANGED ? "遠物R" : "遠物A") : (type == ATTACK_TYPE::NOT_RANGED ? "近物N" : "近物A");
  LOG_INFO("uAm: {}:{} > {}", kind, name(), target.name());
  if (shot) {
    actionShoot(target, damage, FlyObjID::Arrow2Enemy, RangeDamageType::auto_, GetStatAttackType());
    // The shot has only been handed over, so there is no result yet. By the rule of ApplyDamage, 1
    // reads as a target that is still alive.
    return 1;
  }
  VFXManager::SetEnemyHitVFX(target.GetCenterPosition());
  return callApplyDamage(target, damage);
}

void UnitEntity::actionShoot(EnemyEntity& eneE, float dmg, FlyObjID flyobj, RangeDamageType dmgtype, ShotEffect effect,
                             bool fixflyobj) {
  // Settled from the projectile that was asked for, before OwnProjectile may swap it, so a unit's
  // own projectile does not change the type of damage.
  if (dmgtype == RangeDamageType::auto_) dmgtype = DefaultDamageType(flyobj, /*at_unit=*/false);
  ShootingManager::instance()->ShootEnemy(eneE, *this, fixflyobj ? flyobj : OwnProjectile(flyobj), ShotOrigin(), dmg,
                                          dmgtype, effect.stat, effect.prm);
}

FlyObjID UnitEntity::OwnProjectile(FlyObjID flyobj) const {
  // A custom projectile goes before the unit's WEAPON animation, and the one asked for is used
  // when the unit has neither.
  if (mCustomFlyObj > 0) return FlyObjID{mCustomFlyObj};
  return mAnim->HaveSpecifiedAnimation(AnimAction::WEAPON) ? FlyObjID::sprite010f : flyobj;
}

}  // namespace hexwatch
