/*
 * Answers what a kind of cell allows from one table of names and trait bits. The trait queries and
 * CellName go through Describe, which falls back to the first row, while CellFromName searches the
 * same table by name and reports a miss.
 */
#include "data/battle/hex/hex_defines.h"

#include <algorithm>

namespace hexwatch {
namespace {

using enum CELL_ID;

// Each trait is a bit of its own so that rows can combine them: ROAD_OXO has 1 | 4 = 5, a yes for
// ground units and enemies and a no for ranged units.
constexpr unsigned kGround = 1;
constexpr unsigned kRanged = 2;
constexpr unsigned kPassable = 4;
constexpr unsigned kHigh = 8;

struct CellKind {
  CELL_ID id;
  std::string_view name;
  unsigned traits;
};

// NONE must stay first, because Describe uses row 0 for unlisted kinds. The bits are not derived
// from the letters, so a new row must state both. kHigh has no letter: SHIELD_XXX has it and
// BARRICADE_XXX does not.
constexpr CellKind kCellKinds[] = {
    {NONE, "NONE", kPassable},
    {BLANK, "BLANK", kHigh},
    {ROAD_OXO, "ROAD_OXO", kGround | kPassable},
    {WALL_XOX, "WALL_XOX", kRanged | kHigh},
    {START_GROUND, "START_GROUND", kPassable},
    {GOAL, "GOAL", kPassable},
    {START_AIR, "START_AIR", kPassable},
    {ROAD_XXO, "ROAD_XXO", kPassable},
    {ROAD_OOO, "ROAD_OOO", kGround | kRanged | kPassable},
    {BUSH_XOX, "BUSH_XOX", kRanged | kHigh},
    {BUSH_OXO, "BUSH_OXO", kGround | kPassable},
    {BUSH_OOO, "BUSH_OOO", kGround | kRanged | kPassable},
    {SHIELD_XXX, "SHIELD_XXX", kHigh},
    {SHIELD1WAY_XXX, "SHIELD1WAY_XXX", kHigh},
    {NEST_BXO, "NEST_BXO", kPassable},
    {HIVE_XBX, "HIVE_XBX", kHigh},
    {DEBRIS_BXO, "DEBRIS_BXO", kPassable},
    {DEBRIS_XBX, "DEBRIS_XBX", kHigh},
    {LOOKOUT_TOWER_XOX, "LOOKOUT_TOWER_XOX", kRanged | kHigh},
    {BARRICADE_XXX, "BARRICADE_XXX", 0},
    {DEFENSE_TOWER_XXX, "DEFENSE_TOWER_XXX", 0},
    {HEAL_OOO, "HEAL_OOO", kGround | kRanged | kPassable},
    {HEAL_OXO, "HEAL_OXO", kGround | kPassable},
    {HEAL_XOX, "HEAL_XOX", kRanged | kHigh},
    {HEAL_XXO, "HEAL_XXO", kPassable},
    {DAMAGE_OOO, "DAMAGE_OOO", kGround | kRanged | kPassable},
    {DAMAGE_OXO, "DAMAGE_OXO", kGround | kPassable},
    {DAMAGE_XOX, "DAMAGE_XOX", kRanged | kHigh},
    {DAMAGE_XXO, "DAMAGE_XXO", kPassable},
};

const CellKind& Describe(CELL_ID id) {
  const auto* found = std::ranges::find(kCellKinds, id, &CellKind::id);
  return found != std::end(kCellKinds) ? *found : kCellKinds[0];
}

}  // namespace

bool HEX_DEFINES::IsStartGoal(CELL_ID kind) { return kind == START_GROUND || kind == GOAL || kind == START_AIR; }
bool HEX_DEFINES::IsGroundUnitPlacable(CELL_ID kind) { return Describe(kind).traits & kGround; }
bool HEX_DEFINES::IsRangedUnitPlacable(CELL_ID kind) { return Describe(kind).traits & kRanged; }
bool HEX_DEFINES::IsEnemyPassable(CELL_ID kind) { return Describe(kind).traits & kPassable; }
bool HEX_DEFINES::IsHigh(CELL_ID kind) { return Describe(kind).traits & kHigh; }

std::string_view HEX_DEFINES::CellName(CELL_ID kind) { return Describe(kind).name; }

// The match is exact, case included. CellName calls an unlisted value "NONE", so that value comes
// back from here as NONE.
std::optional<CELL_ID> HEX_DEFINES::CellFromName(std::string_view name) {
  const auto* found = std::ranges::find(kCellKinds, name, &CellKind::name);
  return found != std::end(kCellKinds) ? std::optional(found->id) : std::nullopt;
}

// Consecutive points share a side. The first two, at x = 2.5, span the right side; the points at x
// = 0 are the tips.
std::array<Vec3, 7> HEX_DEFINES::GetHexPoints() {
  return {{{UNIT_H, 0, -UNIT_B},
           {UNIT_H, 0, UNIT_B},
           {0, 0, UNIT_S},
           {-UNIT_H, 0, UNIT_B},
           {-UNIT_H, 0, -UNIT_B},
           {0, 0, -UNIT_S},
           {UNIT_H, 0, -UNIT_B}}};
}

}  // namespace hexwatch
