#include "battle/map/route_collision.h"

#include "battle/map/quo_collision.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

constexpr float kHalfWidth = HEX_DEFINES::UNIT_H;
constexpr float kRadius = HEX_DEFINES::UNIT_S;
constexpr float kHalfSide = HEX_DEFINES::UNIT_B;
constexpr float kRowSpacing = 1.5f * kRadius;

constexpr Vec2 HEX_POINTS[] = {{kHalfWidth, -kHalfSide}, {kHalfWidth, kHalfSide},   {0, kRadius},
                               {-kHalfWidth, kHalfSide}, {-kHalfWidth, -kHalfSide}, {0, -kRadius},
                               {kHalfWidth, -kHalfSide}};

// `offset` runs from the cell's centre to the circle's.
bool TouchesCell(Vec2 offset, float radius) {
  // Upward this cuts at the half width, a little short of the top corner. Blocking is tuned to that.
  if (offset.x > radius + kHalfWidth || offset.y > radius + kHalfWidth) return false;

  // The hexagon lies between its inner and its outer circle, which settles most cases.
  const float sqr_distance = glm::dot(offset, offset);
  if (sqr_distance > (radius + kRadius) * (radius + kRadius)) return false;
  if (sqr_distance < (radius + kHalfWidth) * (radius + kHalfWidth)) return true;
  return quoCollision::IsPointPolygonTouch2D(offset, radius, HEX_POINTS);
}

struct IndexRange {
  int first;
  int last;
};

// The indices below `count` whose multiple of `spacing` lies from `low` to `high`.
IndexRange IndicesBetween(float low, float high, float spacing, int count) {
  return {std::max(0, CeilToInt(low / spacing)), std::min(count - 1, FloorToInt(high / spacing))};
}

}  // namespace

void RouteCollision::GetAdjoiningHexes(Vec2 pos, float radius, CellList& cells) const {
  const Vec2 origin = HexUtility::GetMapCenter();
  const float right = pos.x - origin.x;
  const float down = origin.y - pos.y;
  const float reach = radius + kRadius;
  const IndexRange cols =
      IndicesBetween(right - reach - kHalfWidth, right + reach, HEX_DEFINES::UNIT_DISTANCE, mMapWidth);
  const IndexRange rows = IndicesBetween(down - reach, down + reach, kRowSpacing, mMapHeight);

  cells.clear();
  for (int col = cols.first; col <= cols.last; ++col) {
    for (int row = rows.first; row <= rows.last; ++row) {
      if (TouchesCell(pos - HexUtility::ColRow2PosVec2(col, row), radius)) cells.push_back({col, row});
    }
  }
}

}  // namespace hexwatch
