/*
 * Converts between cells and positions on a grid whose odd rows sit half a cell to the right and
 * whose z falls as the row grows. SetOrigin and SetQuaternion fill a shared MapFrame that the
 * conversions read, so the origin must be set again whenever the map's size changes. Distances and
 * neighbourhoods work on cells alone and do not touch that frame.
 */
#include "data/battle/hex/hex_utility.h"

#include <cmath>

#include "data/battle/hex/hex_defines.h"
#include "data/battle/logic_map_data.h"
#include "engine/core/instances.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

constexpr float kHalfWidth = HEX_DEFINES::UNIT_H;
constexpr float kRadius = HEX_DEFINES::UNIT_S;
constexpr float kRowPitch = 1.5f;  // in corner radii
// Keeps the rounded cell well within an int: 1e6 over the row pitch of about 4.33 is about
// 231,000.
constexpr float kFarthestPosition = 1e6f;

// Offsets are written for a centre on an odd row, and Step corrects them for an even one: {1, -1}
// leads from (4, 3) to (5, 2), but from (4, 2) to (4, 1).
constexpr Cell kRange6[] = {{0, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr Cell kRange8[] = {{0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
constexpr Cell kRange18[] = {{-1, -2}, {0, -2}, {1, -2}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}, {-2, 0}, {-1, 0},
                             {1, 0},   {2, 0},  {-1, 1}, {0, 1},   {1, 1},  {2, 1},  {-1, 2}, {0, 2},  {1, 2}};

struct MapFrame {
  Vec2 mMapOrigin;
  Quat mMapQuaternion = FromEuler({});
};

// In C++ -1 % 2 is -1, so without abs the row above the map would shift left instead of right.
int OddShift(int row) { return std::abs(row % 2); }

Vec2 CentreOf(Vec2 origin, int col, int row) {
  return {origin.x + static_cast<float>(2 * col + OddShift(row)) * kHalfWidth,
          origin.y + static_cast<float>(-row) * kRowPitch * kRadius};
}

// Whether an offset from a cell's centre lies in a corner of the cell's bounding box that belongs to a neighbour.
bool IsBeyondSlantedEdge(float dx, float dz) {
  const float x = std::abs(dx);
  const float z = std::abs(dz);
  // The slanted edge lies at z = 1.44 where x = 2.5 and rises to 2.89 at x = 0. At x = 2 it is at
  // 1.73, so an offset of (2, 2) is beyond it. The first two tests lose nothing: rounding to the
  // nearest row keeps z within 0.75 radii, a height the edge reaches at half of kHalfWidth.
  return x > kHalfWidth * 0.5f && z > kRadius * 0.5f &&
         (kHalfWidth - x) * kRadius / kHalfWidth * 0.5f < z - HEX_DEFINES::UNIT_B;
}

CellList getRangeHex(CellSpan offsets, Cell centre, bool includeCenter) {
  CellList cells;
  cells.reserve(offsets.size() + 1);
  for (Cell offset : offsets) cells.push_back(HexUtility::Step(centre, offset));
  if (includeCenter) cells.push_back(centre);
  return cells;
}

// The centre itself counts as in range, although getRangeHex lists it only on request.
bool checkRangeHex(CellSpan offsets, Cell centre, Cell target) {
  return centre == target ||
         std::ranges::any_of(offsets, [=](Cell offset) { return HexUtility::Step(centre, offset) == target; });
}

}  // namespace

void HexUtility::SetOrigin(const LogicMapData& logicMap) {
  const auto width = static_cast<float>(logicMap.GetMapWidth());
  const auto height = static_cast<float>(logicMap.GetMapHeight());
  // The 0.5 taken from the width allows for the shift of odd rows. A map of 4 by 3 gets the origin
  // (-8.75, 4.33), so its centres run from -8.75 to 8.75 in x and from 4.33 to -4.33 in z.
  Shared<MapFrame>().mMapOrigin = {(width - 0.5f) * -HEX_DEFINES::UNIT_DISTANCE * 0.5f,
                                   kRadius * (height - 1) * kRowPitch * 0.5f};
}

void HexUtility::SetQuaternion(const Quat& rotation) { Shared<MapFrame>().mMapQuaternion = rotation; }

Vec2 HexUtility::GetMapCenter() { return Shared<MapFrame>().mMapOrigin; }

Vec2 HexUtility::ColRow2PosVec2(int colX, int rowY) { return CentreOf(GetMapCenter(), colX, rowY); }

Vec3 HexUtility::ColRow2Pos(int colX, int rowY) {
  const Vec2 centre = ColRow2PosVec2(colX, rowY);
  return {centre.x, 0, centre.y};
}

Vec3 HexUtility::ColRow2PosF(float colXf, float rowYf) {
  const float col = std::floor(colXf);
  const float row = std::floor(rowYf);
  const float col_part = colXf - col;
  const float row_part = rowYf - row;
  const Vec2 from = ColRow2PosVec2(ToInt(col), ToInt(row));
  const Vec2 to = ColRow2PosVec2(ToInt(col) + 1, ToInt(row) + 1);
  return {from.x * (1 - col_part) + col_part * to.x, 0, from.y * (1 - row_part) + row_part * to.y};
}

Cell HexUtility::Pos2ColRow(const Vec3& pos) {
  // NOLINTNEXTLINE(readability-simplify-boolean-expr): written so, a NaN position is nowhere as well.
  if (!(std::abs(pos.x) < kFarthestPosition && std::abs(pos.z) < kFarthestPosition)) return kNowhere;
  const MapFrame& frame = Shared<MapFrame>();
  const Vec3 local = frame.mMapQuaternion * Vec3{pos.x, 0, pos.z};
  // The row comes first because the column cannot be rounded without that row's shift.
  const int row = RoundToInt((frame.mMapOrigin.y - local.z) / kRowPitch / kRadius);
  const int col = RoundToInt(((local.x - frame.mMapOrigin.x) / kHalfWidth - static_cast<float>(OddShift(row))) * 0.5f);

  const Vec2 centre = CentreOf(frame.mMapOrigin, col, row);
  const float dx = local.x - centre.x;
  const float dz = local.z - centre.y;
  if (!IsBeyondSlantedEdge(dx, dz)) return {col, row};
  // An odd row's upper and lower neighbours are in columns col and col + 1, an even row's in col -
  // 1 and col. From (4, 3), an offset with dx and dz above 0 leads to (5, 2).
  return {col + OddShift(row) - (dx < 0 ? 1 : 0), dz > 0 ? row - 1 : row + 1};
}

int HexUtility::GetHexDistance(Cell colrowA, Cell colrowB) {
  const int across = std::abs(doubleXPlusOddRow(colrowA).col - doubleXPlusOddRow(colrowB).col);
  const int down = std::abs(colrowA.row - colrowB.row);
  // With doubled columns a diagonal step covers one across and one down, a sideways step two
  // across. From (0, 0) to (3, 1) is 7 across and 1 down, so (7 + 1) / 2 = 4 steps.
  return across < down ? down : (across + down) / 2;
}

CellList HexUtility::GetRangeHex6(Cell colrow, bool includeCenter) {
  return getRangeHex(kRange6, colrow, includeCenter);
}
CellList HexUtility::GetRangeHex8(Cell colrow, bool includeCenter) {
  return getRangeHex(kRange8, colrow, includeCenter);
}
CellList HexUtility::GetRangeHex18(Cell colrow, bool includeCenter) {
  return getRangeHex(kRange18, colrow, includeCenter);
}
bool HexUtility::CheckRangeHex6(Cell colrow, Cell tPos) { return checkRangeHex(kRange6, colrow, tPos); }
bool HexUtility::CheckRangeHex18(Cell colrow, Cell tPos) { return checkRangeHex(kRange18, colrow, tPos); }

}  // namespace hexwatch
