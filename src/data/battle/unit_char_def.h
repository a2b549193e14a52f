// The part of a unit's battle behaviour that is built into the game instead of coming from master data: whom it picks,
// what it does, its trait, its skill and what it throws. Also the id scheme of alternate forms: a transformation or a
// summoned companion has the id of its base unit plus 90000.
#pragma once

#include <array>
#include <span>
#include <utility>

#include "data/battle/fly_obj_id.h"
#include "data/skill_id.h"
#include "data/unit_id.h"

namespace hexwatch {

enum class TARGET_TYPE {
  UnitLifeLower = 0,
  EnemyGroundClose2Goal = 1,
  EnemyAllClose2Goal = 2,
  EnemyAirPrioClose2Goal = 3,
  EnemyAirPrioHPLower = 4,
  EnemyLowestDef = 5,
  EnemyLowestHP = 6,
  EnemyAirHigherHP = 7,
  EnemyHigherHP = 8,
  NoSearch = 9,
};

enum class ACTION_TYPE {
  TypeUndef = 0,
  PhysicalAttackSingle = 1,
  PhysicalAttack_NORANGE = 2,
  PhysicalMagic_NORANGE = 3,
  PhysicalAttackSingleRange80 = 4,
  PhysicalAttackSingle_COST_PLUS1 = 5,
  PhysicalAttackArea = 6,
  PhysicalAttackDouble = 7,
  PhysicalAttackNoBlock = 8,
  PhysicalAttackNoHeal = 9,
  PhysicalAttackZaha = 10,
  PhysicalAttackNoHealDrain = 11,
  PhysicalAttackBlockAll = 12,
  PhysicalAttackRangeOnly = 13,
  DoNothing = 14,
  MagicHealSingle = 15,
  MagicHeal3 = 16,
  MagicHealRange = 17,
  MagicAttackSingle = 18,
  MagicAttackArea = 19,
  MagicAttackStun = 20,
  MagicAttackStraight = 21,
  MagicAttackAll = 22,
  MagicAttack80 = 23,

  TypeStart = PhysicalAttackSingle,
  PhysicalAttackStart = PhysicalAttackSingle,
  PHYSICAL_ATTACK_END = MagicHealSingle,
  MAGIC_HEAL_START = MagicHealSingle,
  MAGIC_HEAL_END = MagicAttackSingle,
  MAGIC_ATTACK_START = MagicAttackSingle,
  MAGIC_ATTACK_END = 24,
  ACTION_TYPE_END = 24,
};

struct UnitChar {
  static constexpr int kNeverHealed = 100;

  UnitID Id = UnitID::None;
  int CharAttribue = 0;  // kNeverHealed or 0
  TARGET_TYPE typeTarget = TARGET_TYPE::UnitLifeLower;
  ACTION_TYPE typeAction = ACTION_TYPE::TypeUndef;
  int enterAction = 0;
  int exitAction = 0;
  int deadAction = 0;
  SkillID dbgCh1 = SkillID::None;    // the trait
  SkillID dbgCh2 = SkillID::None;    // a second trait
  SkillID dbgSkill = SkillID::None;  // the active skill
  std::array<int, 3> flyObjID{};     // a FlyObjID for each rank; 0 keeps the action's own projectile
  int flyDamage = 0;
};

class UnitCharDef {
 public:
  using IdPair = std::pair<UnitID, UnitID>;

  static std::span<const UnitChar> Rows();
  // Logs an error and answers null for a unit without a row.
  static const UnitChar* Find(UnitID unitID);

  static UnitID GetSpecialUnitID(UnitID unitID);
  static UnitID GetUnSpecialUnitID(UnitID unitID);
  // normalgaia and alec have ids in the range of the alternate forms but are units of their own.
  static bool IsUnitIDMorphOrCompanion(UnitID uid);
  // The unit that an alternate form belongs to; any other unit is its own base.
  static UnitID GetBaseUnitID(UnitID uid);
  static bool HasAlternateUnit(UnitID uid);

  // The companion that an owner summons, or None.
  static UnitID GetCompanionUnitID(UnitID uid);
  // Logs a warning on every call, which the battle's log has always shown.
  static bool IsCompanionUnit(UnitID uid);
  // The same answer without the warning, for the content build, which asks it of every unit.
  static bool IsCompanionToken(UnitID uid);
  // Whether the unit's skill puts something on a cell: a trap or a companion.
  static bool IsTrapTypeUnit(UnitID uid);
  // Each base unit that transforms, with its transformed form.
  static std::span<const IdPair> GetMorphCharList();
};

}  // namespace hexwatch
