// Hex-grid arithmetic: cells to positions and back, distances and neighbourhoods. Positions lie in the plane y = 0 with
// the middle of the map at the origin, so converting needs SetOrigin first; the rest is pure.
#pragma once

#include "data/battle/hex/cell.h"
#include "engine/core/geometry.h"

namespace hexwatch {

struct LogicMapData;

class HexUtility {
 public:
  // What Pos2ColRow answers for a position that is nowhere, such as that of a touch whose ray misses the ground.
  static constexpr Cell kNowhere{-1'000'000, -1'000'000};

  static void SetOrigin(const LogicMapData& logicMap);
  // The rotation that takes a world position into the map's frame.
  static void SetQuaternion(const Quat& rotation);
  // The centre of cell (0, 0) as (x, z).
  static Vec2 GetMapCenter();

  static Vec2 ColRow2PosVec2(int colX, int rowY);
  static Vec3 ColRow2Pos(int colX, int rowY);
  static Vec3 ColRow2Pos(Cell colrow) { return ColRow2Pos(colrow.col, colrow.row); }
  // A fractional column slides toward the cell one row lower, and so includes that row's half-cell shift.
  static Vec3 ColRow2PosF(float colXf, float rowYf);
  // The answer may be off the map.
  static Cell Pos2ColRow(const Vec3& pos);

  static int GetHexDistance(Cell colrowA, Cell colrowB);
  static Cell doubleXPlusOddRow(Cell cell) { return {2 * cell.col + cell.row % 2, cell.row}; }
  static Cell XMinusOddRow(Cell cell) { return {cell.col - cell.row % 2, cell.row}; }
  // The cell at an offset that is written for a centre on an odd row.
  static Cell Step(Cell from, Cell offset) { return offset.row % 2 != 0 ? XMinusOddRow(from + offset) : from + offset; }

  // The six neighbours; those and the cells two steps left and right; all cells within two steps. The centre comes
  // last, and cells off the map are included.
  static CellList GetRangeHex6(Cell colrow, bool includeCenter);
  static CellList GetRangeHex8(Cell colrow, bool includeCenter);
  static CellList GetRangeHex18(Cell colrow, bool includeCenter);
  static bool CheckRangeHex6(Cell colrow, Cell tPos);
  static bool CheckRangeHex18(Cell colrow, Cell tPos);
};

}  // namespace hexwatch
