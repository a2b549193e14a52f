// The kinds of projectile, and the ways in which a projectile's hit is resolved.
#pragma once

#include <array>
#include <string>

namespace hexwatch {

// The "sprite" kinds show the shooter's WEAPON animation; the others have a look of their own.
enum class FlyObjID {
  Arrow2Unit = 0,
  Arrow2Enemy = 1,
  MagicFire2Enemy = 2,
  MagicFire2Unit = 3,
  Arrow2EnemyBomb = 4,
  Magic2EnemyBomb = 5,
  Shuriken2Enemy = 6,
  SoulMissleOrange = 7,
  OrbYellow = 8,
  ThrowKnife05 = 9,
  sprite010f = 10,
  sprite050f = 11,
  sprite150f = 12,
  sprite010m = 13,
  sprite050m = 14,
  sprite150m = 15,
  lightningBlue = 16,
  bubbleWeapon = 17,
  soulmissleCrimson = 18,
  lightningOrbPink = 19,
  sprite300f = 20,
  sprite300m = 21,
  MAX = 22,
};

inline std::string ToString(FlyObjID kind) {
  static constexpr std::array<const char*, static_cast<size_t>(FlyObjID::MAX)> kNames = {
      "Arrow2Unit",      "Arrow2Enemy",    "MagicFire2Enemy",  "MagicFire2Unit",    "Arrow2EnemyBomb",
      "Magic2EnemyBomb", "Shuriken2Enemy", "SoulMissleOrange", "OrbYellow",         "ThrowKnife05",
      "sprite010f",      "sprite050f",     "sprite150f",       "sprite010m",        "sprite050m",
      "sprite150m",      "lightningBlue",  "bubbleWeapon",     "soulmissleCrimson", "lightningOrbPink",
      "sprite300f",      "sprite300m"};
  const auto index = static_cast<size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(kind));
}

// The "enemy" types hit enemies and the "player" types hit units. `auto_` asks for the default of the kind.
enum class RangeDamageType {
  auto_ = 0,
  enemyPhysical = 1,
  enemyMagic = 2,
  enemyBomb_NITRO_SKILL = 3,
  enemyBOMB_NITRO_CHAR = 4,
  enemyBomb_OBS8Hex = 5,
  enemyPBomb = 6,
  enemyMBomb = 7,
  playerPhysical = 8,
  playerMagic = 9,
  playerAreaHex6 = 10,
};

}  // namespace hexwatch
