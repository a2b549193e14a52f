// A charmed unit lets its enemies go and turns on its allies; a charmed healer treats the enemy. With nobody in reach
// it hurts itself, which brings it to its senses sooner.
#include "battle/enemies/shooting_manager.h"
#include "battle/services.h"
#include "battle/units/unit/projectiles.h"

namespace hexwatch {

using namespace battle_services;

// Act chooses by action type, carries the action out and reports it as a Blow. UpdateCharmAction
// needs that report to see whether the unit hurt itself, which shortens the charm.
struct UnitEntity::CharmRules {
  static constexpr float kLeastDamageShare = 0.05f;
  static constexpr float kDamagePerSecondOfCharm = 100;

  // What the unit has done: whom it hurt, and how much.
  struct Blow {
    UnitEntity* victim;
    float damage;
  };

  static float Through(const UnitEntity& unit, float protection) {
    // At least 5 % of the attack gets through: attack 100 against protection 30 gives 70, against
    // 98 it gives 5. Buffs are not considered.
    return std::max(unit.mPrmAttack - protection, unit.mPrmAttack * kLeastDamageShare);
  }

  // Works out the number without applying it; DoCharmAttack deals the damage, while HealEnemy
  // merely reports it.
  static Blow OnItself(UnitEntity& unit) { return {&unit, Through(unit, unit.mPrmDefense)}; }

  static UnitEntity* FirstAllyOn(UnitEntity& unit, CellSpan cells) {
    const UnitList allies = Units().GetAllUnitsInRangeExcludeMe(&unit, cells);
    return allies.empty() ? nullptr : allies.front();
  }

  static void CharmShoot(UnitEntity& unit, Blow blow, FlyObjID flyobj) {
    // The two area actions keep their splash when turned on allies; the rest use the projectile's
    // default type against a unit.
    const bool splashes =
        unit.mActionType == ACTION_TYPE::MagicAttackArea || unit.mActionType == ACTION_TYPE::PhysicalAttackArea;
    const RangeDamageType type =
        splashes ? RangeDamageType::playerAreaHex6 : DefaultDamageType(flyobj, /*at_unit=*/true);
    unit.setActionAnimation(*blow.victim, ATTACK_TYPE::RANGED);
    ShootingManager::instance()->ShootUnit(*blow.victim, unit, unit.OwnProjectile(flyobj), unit.ShotOrigin(),
                                           blow.damage, type);
  }

  // On `victim`, else on a neighbour, else on the unit itself.
  static Blow DoCharmAttack(UnitEntity& unit, UnitEntity* victim = nullptr) {
    if (!victim) victim = FirstAllyOn(unit, unit.pHex6WithoutMe());
    // Protection here is the physical defence, even when a spell caster ends up in this function
    // for want of a target.
    const Blow blow = victim ? Blow{victim, Through(unit, victim->mPrmDefense)} : OnItself(unit);
    if (unit.IsRangedAttack(*blow.victim)) {
      CharmShoot(unit, blow, FlyObjID::Arrow2Enemy);
    } else {
      VFXManager::SetEnemyHitVFX(blow.victim->GetCenterPosition());
      unit.setActionAnimation(*blow.victim, ATTACK_TYPE::ALL);
      blow.victim->ApplyDamage(blow.damage);
    }
    return blow;
  }

  static Blow CastAtAlly(UnitEntity& unit) {
    UnitEntity* victim = FirstAllyOn(unit, unit.mTargetRange);
    // No ally in the spell's range, so the search goes on among the neighbouring cells and ends at
    // the unit itself.
    if (!victim) return DoCharmAttack(unit);
    const Blow blow{victim, Through(unit, victim->mMagicRegist)};
    CharmShoot(unit, blow, FlyObjID::MagicFire2Enemy);
    return blow;
  }

  // Healing the enemy wears the charm off as a blow on itself would.
  static Blow HealEnemy(UnitEntity& unit) {
    const EnemyList enemies = Enemies().GetAllEnemies(unit.mTargetRange);
    const auto weakest = std::ranges::min_element(enemies, {}, &EnemyEntity::getHPPercent);
    // The test for end() comes first, since an empty list has nothing to dereference. If even the
    // weakest enemy is at full health there is nothing to heal, and the unit attacks instead.
    if (weakest == enemies.end() || (*weakest)->getHPPercent() >= 1) return DoCharmAttack(unit);
    (*weakest)->EntityHeal(unit.mPrmAttack, true, true);
    unit.setActionAnimation(**weakest, ATTACK_TYPE::RANGED);
    return OnItself(unit);
  }

  static Blow Act(UnitEntity& unit) {
    using enum ACTION_TYPE;
    const ACTION_TYPE type = unit.mActionType;
    LOG_INFO("charm: {} : {}", unit.name(), static_cast<int>(type));
    // The ranges include their start and exclude their end, so the order of the ACTION_TYPE values
    // matters to these tests.
    if (type >= MAGIC_ATTACK_START && type < MAGIC_ATTACK_END) return CastAtAlly(unit);
    if (type >= MAGIC_HEAL_START && type < MAGIC_HEAL_END) return HealEnemy(unit);
    const bool unsupported =
        type == PhysicalAttackSingle_COST_PLUS1 || type == PhysicalAttackNoBlock || type == PhysicalAttackZaha;
    // The three excluded types and those outside the ranges reach the error below. They hurt
    // nobody, but the reported blow still shortens the charm.
    if (type >= PhysicalAttackStart && type < PHYSICAL_ATTACK_END && !unsupported) {
      return DoCharmAttack(unit, FirstAllyOn(unit, unit.mTargetRange));
    }
    LOG_ERROR("Attack Type Error:{}", static_cast<int>(type));
    return OnItself(unit);
  }
};

void UnitEntity::UpdateCharmAction(float dt) {
  // Happens on each update, even while the unit is not ready, so a charmed unit holds nobody.
  ReleaseAllBlock();
  BeforeActionProcess(dt);
  if (!mActionable) return;
  const CharmRules::Blow blow = CharmRules::Act(*this);
  LOG_INFO("{} : DMG={}", blow.victim->name(), blow.damage);
  // A blow of 50 on itself takes 0.5 off the charm timer; a blow on an ally takes off nothing.
  if (blow.victim == this) CalcCharmTimer(-blow.damage / CharmRules::kDamagePerSecondOfCharm);
  // Used up whatever happened, unlike an ordinary action that finds no target.
  mActionable = false;
}

}  // namespace hexwatch
