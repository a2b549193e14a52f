// The skills that the player aims at a cell: those that lay a trap or a token, and the one that moves its unit.
#pragma once

#include "data/battle/hex/cell.h"

namespace hexwatch {

class UnitEntity;

namespace skill_aiming {

// Colours the cells that a selected unit's ready skill can be aimed at, or else its range. Answers whether they are
// spread over the whole map.
bool ShowRange(const UnitEntity& unit);

// For a unit whose skill is ready. A cell that does not suit costs nothing, and other skills do nothing.
void UseOnCell(UnitEntity& unit, Cell cell);

}  // namespace skill_aiming
}  // namespace hexwatch
