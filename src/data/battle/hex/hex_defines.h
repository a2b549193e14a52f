// The measures of the hex grid, the kinds of cell a logic map is made of, and what each kind allows.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace hexwatch {

struct HEX_DEFINES {
  static constexpr float UNIT_DISTANCE = 5.0f;           // between the centres of two neighbours
  static constexpr float UNIT_H = UNIT_DISTANCE * 0.5f;  // half a hexagon's width
  static constexpr float UNIT_S = 2.8867514f;            // from a hexagon's centre to a corner
  static constexpr float UNIT_B = UNIT_S * 0.5f;         // half a side
  static constexpr float WALL_HEIGHT = 1.0f;
  static constexpr float START_GOAL_HEIGHT = 2.0f;
  static constexpr float FLOOR_HEIGHT = 0.001f;
  static constexpr float UNIT_Z_SHIFT = 1.3f;
  // A cell has six neighbours, so facings, directions and chip turns come in steps of 60 degrees.
  static constexpr int DIRECTIONS = 6;
  static constexpr float DEGREES_PER_DIRECTION = 360.0f / DIRECTIONS;

  // The three letters say whether a ground unit may stand there, whether a ranged unit may, and whether enemies pass:
  // O is yes, X and B are no. Heal and damage cells have no effect beyond their letters.
  enum class CELL_ID {
    NONE = -1,
    BLANK = 0,
    ROAD_OXO = 1,
    WALL_XOX = 2,
    START_GROUND = 4,
    GOAL = 5,
    START_AIR = 6,
    ROAD_XXO = 7,
    ROAD_OOO = 8,
    BUSH_XOX = 10,
    BUSH_OXO = 11,
    BUSH_OOO = 12,
    SHIELD_XXX = 15,
    SHIELD1WAY_XXX = 16,
    NEST_BXO = 20,
    HIVE_XBX = 21,
    DEBRIS_BXO = 25,
    DEBRIS_XBX = 26,
    LOOKOUT_TOWER_XOX = 30,
    BARRICADE_XXX = 31,
    DEFENSE_TOWER_XXX = 32,
    HEAL_OOO = 35,
    HEAL_OXO = 36,
    HEAL_XOX = 37,
    HEAL_XXO = 38,
    DAMAGE_OOO = 40,
    DAMAGE_OXO = 41,
    DAMAGE_XOX = 42,
    DAMAGE_XXO = 43,
  };

  // A value without a name behaves like NONE: enemies pass and nothing else.
  static bool IsStartGoal(CELL_ID kind);
  static bool IsGroundUnitPlacable(CELL_ID kind);
  static bool IsRangedUnitPlacable(CELL_ID kind);
  static bool IsEnemyPassable(CELL_ID kind);
  static bool IsHigh(CELL_ID kind);

  static std::string_view CellName(CELL_ID kind);
  static std::optional<CELL_ID> CellFromName(std::string_view name);

  // The outline of one hexagon around the origin, closed by repeating its first point.
  static std::array<Vec3, 7> GetHexPoints();
};

using CELL_ID = HEX_DEFINES::CELL_ID;

}  // namespace hexwatch
