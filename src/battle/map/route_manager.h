// The routes of a battle as enemies walk them: every authored route flattened into points with map positions and
// lengths. Built once when the battle is set up and never changed, so the lists may be held for the whole battle.
#pragma once

#include <span>
#include <vector>

#include "data/battle/enemy_route.h"
#include "engine/core/geometry.h"

namespace hexwatch {

struct RoutePoint {
  Vec2 mVec2Pos;  // (x, z)
  Vec3 mVec3Pos;
  float mDistance2Next = 0;
  float mRemainingDistance = 0;  // from the next point to the end
  ROUTE_MODE mMode = ROUTE_MODE::GO_THROUGH;
  float mValue = 0;  // seconds to wait
};

class RouteManager {
 public:
  // The grid's origin must have been set for this map.
  explicit RouteManager(const LogicMapData& logicMap);

  // Empty for an id that the map does not have.
  std::span<const RoutePoint> GetRoute(int routeID) const;
  const std::vector<bool>& pFlagNotStart() const { return mFlagNotStart; }

 private:
  std::vector<std::vector<RoutePoint>> mListRoute;
  std::vector<bool> mFlagNotStart;
};

}  // namespace hexwatch
