// What happens where a projectile comes down.

#include "battle/enemies/shooting_object.h"
#include "battle/services.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {
namespace {

using namespace battle_services;

constexpr float kInstantKill = 999999;
constexpr float kNitroSkillCentre = 1.8f;
constexpr float kNitroTraitSides = 0.3f;

// Units whose shots may kill outright while their skill runs.
constexpr UnitID kSnipersDuringSkill[] = {UnitID::walther};

// Null when the shooter is not a unit, which the callers have to allow for.
UnitEntity* UnitOwner(const Shot& shot) { return dynamic_cast<UnitEntity*>(shot.owner.get()); }

// Single hits answer the target's HP.

float HitEnemy(const Shot& shot, Vec3 position) {
  const UnitEntity* archer = UnitOwner(shot);
  const bool snipes = archer && Listed(kSnipersDuringSkill, archer->UnitId()) && archer->pSkillActiveNow();
  // The roll is made only for a sniper whose skill is running, and the chance comes from the
  // target, not from the shooter. With any other shooter the shot's own damage applies.
  const float left =
      shot.target->ApplyDamage(snipes && Roll(shot.target->pHitmanRate()) ? kInstantKill : shot.damage, true);
  VFXManager::SetEnemyHitVFX(position);
  LOG_INFO("sht: Ｐ単物:{} : {}", shot.target->name(), left);
  return left;
}

// Only magic counts as the caster's own hit, with its on-hit and on-kill rules.
float HitEnemyWithMagic(const Shot& shot, Vec3 position) {
  UnitEntity* caster = UnitOwner(shot);
  auto* enemy = dynamic_cast<EnemyEntity*>(shot.target.get());
  // The caster's route needs a unit as owner and an enemy as target. If either is missing, the
  // target takes the plain damage instead.
  const float left =
      caster && enemy ? caster->callApplyDamage(*enemy, shot.damage) : shot.target->ApplyDamage(shot.damage, true);
  VFXManager::SetVFX(position, VFXOBJS::VHIT_BOMB);
  LOG_INFO("sht: Ｐ単魔:{} : {}", shot.target->name(), left);
  return left;
}

float HitUnit(const Shot& shot, Vec3 position) {
  // The shooter is passed along here, unlike in HitEnemy, so the unit's ApplyDamage is told who
  // hit it.
  const float left = shot.target->ApplyDamage(shot.damage, true, shot.owner);
  shot.type == RangeDamageType::playerMagic ? VFXManager::SetVFX(position, VFXOBJS::VHIT_BOMB)
                                            : VFXManager::SetUnitHitVFX(position);
  LOG_INFO("sht: {}:{} : {}", shot.type == RangeDamageType::playerMagic ? "敵単魔" : "敵単物", shot.target->name(),
           left);
  return left;
}

// A bomb's damage is shared by those it hits. Nitro's has one lot for the centre cell and one for the rest.
void shootBombHit(const Shot& shot, Vec3 pos) {
  using enum RangeDamageType;
  // The blast is centred on the cell where the bomb came down. A target that has left the area
  // since launch is not hit, and others who have walked into it are.
  const Cell centre = HexUtility::Pos2ColRow(pos);
  VFXManager::SetVFX(pos, VFXOBJS::VFX_44_NukeVerticalFire);
  const EnemyList enemies = Enemies().GetAllEnemies(
      shot.type == enemyBomb_OBS8Hex ? HexUtility::GetRangeHex8(centre, true) : HexUtility::GetRangeHex6(centre, true));

  const bool nitro = shot.type == enemyBomb_NITRO_SKILL || shot.type == enemyBOMB_NITRO_CHAR;
  // Without nitro nobody counts as in the centre, so all the enemies fall into the side lot and
  // share the full damage equally.
  const auto in_centre = [&](const EnemyEntity* enemy) { return nitro && enemy->ColRow() == centre; };
  const auto centre_count = static_cast<float>(std::ranges::count_if(enemies, in_centre));
  const float side_count = static_cast<float>(enemies.size()) - centre_count;
  // With damage 100, one enemy in the centre and three around it, the nitro skill deals 180 to the
  // first and 100 / 3, about 33, to each of the others. The nitro trait deals 100 to the first and
  // 30 / 3 = 10 to each of the others.
  const float centre_total = shot.damage * (shot.type == enemyBomb_NITRO_SKILL ? kNitroSkillCentre : 1);
  const float side_total = shot.damage * (shot.type == enemyBOMB_NITRO_CHAR ? kNitroTraitSides : 1);
  if (nitro && !enemies.empty()) {
    LOG_WARNING(": ニトロ C={} / {} = {} : S={} / {} = {}", centre_total, centre_count, centre_total / centre_count,
                side_total, side_count, side_total / side_count);
  }
  // A lot is divided only for an enemy that belongs to it, so its count is at least 1 here. An
  // empty lot makes a division by zero in the log line above and nowhere else.
  for (EnemyEntity* enemy : enemies)
    enemy->ApplyDamage(in_centre(enemy) ? centre_total / centre_count : side_total / side_count, true);
}

void shootBombPlayer(const Shot& shot, Vec3 pos) {
  VFXManager::SetVFX(pos, VFXOBJS::VFX_43_NukeExplosionFire);
  const UnitList units = Units().GetAllUnitsInRange(HexUtility::GetRangeHex6(HexUtility::Pos2ColRow(pos), true));
  for (UnitEntity* unit : units) {
    VFXManager::SetVFX(HexUtility::ColRow2Pos(unit->ColRow()), VFXOBJS::VHIT_BOMB);
    // Equal shares: 300 damage over three units is 100 each. With nobody in range the loop does
    // not run, so there is no division by zero.
    unit->ApplyDamage(shot.damage / static_cast<float>(units.size()), true);
  }
}

// The shot's parameter names the row of the shooter's skill that has the numbers.
void SlowBySkillRow(const Shot& shot, const UnitEntity& shooter) {
  auto* enemy = dynamic_cast<EnemyEntity*>(shot.target.get());
  const int index = ToInt(shot.effect_prm);
  // A parameter that names no row, or a target that is not an enemy, leaves the shot without a
  // slow.
  if (!enemy || !InRange(index, shooter.pSelSkillBpList())) return;
  const BattleParams& row = shooter.pSelSkillBpList()[index];
  enemy->dbfCastMoveSlow(row.enemyMoveSpeed, kForever);
  enemy->dbfCastAttackSlow(row.enemySpeed, kForever);
}

void ApplyEffect(const Shot& shot, Vec3 position) {
  UnitEntity* unit = UnitOwner(shot);
  switch (shot.effect) {
    case StatAttack::none:
    case StatAttack::poison:
      return;
    case StatAttack::spplus:
      // This effect rewards the shooter; the target gets nothing from it.
      if (unit) unit->AddSp(1);
      return;
    case StatAttack::folker_2305:
      if (unit) SlowBySkillRow(shot, *unit);
      return;
    default:
      // Charm carried by a unit's shot is dropped. From any other owner it goes on to the target
      // like the remaining effects.
      if (unit && shot.effect == StatAttack::charm) return;
      shot.target->AttackStatus(shot.effect, shot.effect_prm);
      VFXManager::SetVfxDict(position, shot.effect);
      LOG_WARNING("Shoot: ステータス攻撃  : {} : {}", EnumName(shot.effect), shot.effect_prm);
  }
}

}  // namespace

void ResolveHit(const Shot& shot, Vec3 position) {
  using enum RangeDamageType;
  // The target may have gone while the shot was in the air. Then nothing happens at all, not even
  // the blast of a bomb.
  if (!shot.target) return;
  float hp_left = 0;
  switch (shot.type) {
    case enemyPhysical:
      hp_left = HitEnemy(shot, position);
      break;
    case enemyMagic:
      hp_left = HitEnemyWithMagic(shot, position);
      break;
    case playerPhysical:
    case playerMagic:
      hp_left = HitUnit(shot, position);
      break;
    case enemyBomb_NITRO_SKILL:
    case enemyBOMB_NITRO_CHAR:
    case enemyBomb_OBS8Hex:
    case enemyPBomb:
    case enemyMBomb:
      // Bombs end here: they have no single target whose HP could decide on an effect, so the
      // shot's effect is not applied.
      return shootBombHit(shot, position);
    case playerAreaHex6:
      return shootBombPlayer(shot, position);
    case auto_:
      return;
  }
  LOG_INFO("エフェクト={} : {}", EnumName(shot.effect), shot.damage);
  // A target that the hit has killed gets no effect, and the shooter gets no SP for it either.
  if (hp_left > 0) ApplyEffect(shot, position);
}

}  // namespace hexwatch
