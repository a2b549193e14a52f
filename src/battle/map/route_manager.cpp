/*
 * Turns the authored routes into walkable point lists. The constructor flattens each route,
 * measures it in place and stores its start flag, and GetRoute then hands out views into those
 * lists.
 */
#include "battle/map/route_manager.h"

#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"

namespace hexwatch {
namespace {

RoutePoint PointAt(Vec3 position, ROUTE_MODE mode = ROUTE_MODE::GO_THROUGH, float value = 0) {
  return {.mVec2Pos = {position.x, position.z}, .mVec3Pos = position, .mMode = mode, .mValue = value};
}

std::vector<RoutePoint> Flatten(const EnemyRoute& route) {
  std::vector<RoutePoint> points;
  for (const MainRoutePoint& main : route.mListMainRoutePoint) {
    points.push_back(PointAt(HexUtility::ColRow2PosF(main.mPosX, main.mPosY), main.mRouteMode, main.mValue));
    for (const SubRoutePoint& sub : main.mListSubRoutePoint) {
      points.push_back(PointAt(HexUtility::ColRow2Pos(sub.mPosX, sub.mPosY)));
    }
  }
  return points;
}

void Measure(std::vector<RoutePoint>& points) {
  // Runs backwards because each point builds on its successor. Points at x = 0, 3, 7 and 12 get
  // remaining distances 9, 5, 0 and 0. The signed size lets empty and single-point routes skip the
  // loop.
  for (auto i = std::ssize(points) - 2; i >= 0; --i) {
    const RoutePoint& next = points[i + 1];
    points[i].mDistance2Next = glm::length(points[i].mVec2Pos - next.mVec2Pos);
    points[i].mRemainingDistance = next.mDistance2Next + next.mRemainingDistance;
  }
}

}  // namespace

RouteManager::RouteManager(const LogicMapData& logicMap) {
  for (const EnemyRoute& route : logicMap.mListEnemyRoute) {
    // Both lists grow together, so a route id indexes either.
    Measure(mListRoute.emplace_back(Flatten(route)));
    mFlagNotStart.push_back(route.mBeginsNotStartPoint);
  }
}

std::span<const RoutePoint> RouteManager::GetRoute(int routeID) const {
  if (routeID < 0 || routeID >= std::ssize(mListRoute)) return {};
  return mListRoute[routeID];
}

}  // namespace hexwatch
