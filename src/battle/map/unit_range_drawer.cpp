/*
 * Computes which cells a unit's range covers and lays coloured overlays on them. DrawRange clears
 * the old overlays, gets the offsets for the unit and rank, turns them into cells by facing, and
 * picks the overlay by unit class.
 */
#include "battle/map/unit_range_drawer.h"

#include "battle/map/color_hex_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/units/battle_unit_data.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "data/character_data.h"

namespace hexwatch {
namespace {

constexpr Vec3 kOverlayLift{0, 0.1f, 0};

// From half cells to the columns between `row` and the row that the offset leads to.
int ColumnsOf(RangeOffset offset, int row) {
  // Odd rows sit half a cell to the right, so the same half-cell offset spans different column
  // counts. With offset (1, 1), row 0 gives 0 columns and row 1 gives 1.
  const int halves = (row + offset.y) % 2 != 0 ? offset.x - 1 : offset.x;
  return halves >= 1 ? row % 2 + halves / 2 : halves / 2;
}

void Draw(CellSpan range, ColorHex* (ColorHexManager::*show)(Vec3)) {
  ColorHexManager& overlays = *ColorHexManager::instance();
  for (Cell cell : range) (overlays.*show)(LogicMapManager::instance()->StandingPosition(cell) + kOverlayLift);
}

}  // namespace

RangeOffsets UnitRangeDrawer::GetRangeList(UnitID uid, int rankupNum) {
  const UnitParameters* unit = BattleUnitData::instance()->Unit(uid);
  if (!unit) return {};
  return UnitRange::GetRange(unit->mCharDat->GetLowerRange(rankupNum), unit->mCharDat->GetUpperRange(rankupNum));
}

CellList UnitRangeDrawer::CreateRange(Cell colrow, int dirID, const RangeOffsets& range) {
  CellList cells;
  for (RangeOffset offset : range) {
    const int columns = ColumnsOf(offset, colrow.row);
    cells.push_back(GetRangeHexPos(colrow, {columns, offset.y}, dirID));
    // Offsets are mirrored across the unit's row. Rows +y and -y have the same parity, so one
    // column count serves both, and y = 0 is skipped because it would repeat the cell.
    if (offset.y != 0) cells.push_back(GetRangeHexPos(colrow, {columns, -offset.y}, dirID));
  }
  return cells;
}

Cell UnitRangeDrawer::GetRangeHexPos(Cell colrowBase, Cell colrowOffset, int dirID) {
  const Vec3 base = HexUtility::ColRow2Pos(colrowBase);
  // The turn is made on map positions, since column and row steps depend on row parity. With dirID
  // 3 the right-hand neighbour becomes the left-hand one.
  const Vec3 reach = HexUtility::ColRow2Pos(colrowBase + colrowOffset) - base;
  return HexUtility::Pos2ColRow(
      base + FromEuler({0, static_cast<float>(dirID) * HEX_DEFINES::DEGREES_PER_DIRECTION, 0}) * reach);
}

CellList UnitRangeDrawer::DrawRange(UnitID unitID, int rankupNum, Cell colrow, int dirID) {
  ColorHexManager::instance()->RemoveRangeHex();
  CellList range = CreateRange(colrow, dirID, GetRangeList(unitID, rankupNum));
  // An unknown unit has an empty range as well, so the old overlays are gone, nothing is drawn and
  // an empty list is returned.
  if (const UnitParameters* unit = BattleUnitData::instance()->Unit(unitID)) ShowRangeHex(unit->UnitClass(), range);
  return range;
}

void UnitRangeDrawer::ShowRangeHex(UNIT_CLASS uid, CellSpan range) {
  uid == UNIT_CLASS::HEALER ? DrawRangeHealer(range) : DrawRangeAttacker(range);
}

void UnitRangeDrawer::DrawRangeAttacker(CellSpan range) { Draw(range, &ColorHexManager::GetColorHexAttacker); }
void UnitRangeDrawer::DrawRangeHealer(CellSpan range) { Draw(range, &ColorHexManager::GetColorHexHealer); }

}  // namespace hexwatch
