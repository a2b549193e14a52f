// How a unit's shot hits when its action does not say.
#pragma once

#include "data/battle/fly_obj_id.h"
#include "engine/core/log.h"

namespace hexwatch {

struct DefaultDamageTypes {
  RangeDamageType at_enemy = RangeDamageType::auto_;
  RangeDamageType at_unit = RangeDamageType::auto_;  // when the shooter is charmed
};

// Kinds that units do not shoot by default stay `auto_`.
constexpr DefaultDamageTypes DefaultDamageTypesOf(FlyObjID kind) {
  using enum FlyObjID;
  using enum RangeDamageType;
  switch (kind) {
    case Arrow2Enemy:
    case Shuriken2Enemy:
    case OrbYellow:
    case ThrowKnife05:
    case sprite010f:
    case sprite050f:
    case sprite150f:
      return {enemyPhysical, playerPhysical};
    case MagicFire2Enemy:
    case SoulMissleOrange:
    case sprite010m:
    case sprite050m:
    case sprite150m:
      return {enemyMagic, playerMagic};
    case Arrow2EnemyBomb:
      return {enemyPBomb, playerAreaHex6};
    case Magic2EnemyBomb:
      return {enemyMBomb, playerAreaHex6};
    default:
      return {};
  }
}

// The default of a kind for a shot at an enemy, or at a unit; a kind without one is a fault in the unit's data.
inline RangeDamageType DefaultDamageType(FlyObjID kind, bool at_unit) {
  const DefaultDamageTypes types = DefaultDamageTypesOf(kind);
  if (types.at_enemy == RangeDamageType::auto_) LOG_ERROR("sht: FlyObject Type Error: {}", ToString(kind));
  return at_unit ? types.at_unit : types.at_enemy;
}

}  // namespace hexwatch
