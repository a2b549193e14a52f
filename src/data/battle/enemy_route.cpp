/*
 * Prepares and checks the routes that enemies walk. CalcSubRoutePoint() fills the cells between
 * neighbouring main points by a path search, and Validate() later reads an empty list between
 * distant points as a failed search. Ground routes therefore need the calculation before the
 * check, and again after their points or the map change.
 */
#include "data/battle/enemy_route.h"

#include <fmt/format.h>

#include "data/battle/hex/a_star.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

Cell CellOf(const MainRoutePoint& point) { return {ToInt(point.mPosX), ToInt(point.mPosY)}; }

// Checks the stretch from point `leg` to the next one and returns one line per finding, or an
// empty string. Air routes are only checked for two equal points in a row.
std::string ValidateLeg(const EnemyRoute& route, int idx, size_t leg, const LogicMapData& map) {
  const MainRoutePoint& from = route.mListMainRoutePoint[leg];
  const MainRoutePoint& to = route.mListMainRoutePoint[leg + 1];
  std::string findings;
  if (from.mPosX == to.mPosX && from.mPosY == to.mPosY) {
    findings += fmt::format("ルート {} の Point {} と {} の 座標が同じです\n", idx, leg, leg + 1);
  }
  if (route.mIsSky) return findings;

  if (!HEX_DEFINES::IsEnemyPassable(map.GetMapCellID(CellOf(from)))) {
    findings += fmt::format("ルート {} の Point {} が 平地ではありません\n", idx, leg);
  }
  // Adjacent points rightly have no cells between them, so an empty list counts as a finding only
  // from distance 2 on.
  if (HexUtility::GetHexDistance(CellOf(from), CellOf(to)) > 1 && from.mListSubRoutePoint.empty()) {
    findings += fmt::format("ルート {} の Point {} と {} 間の 経路が見つかりません\n", idx, leg, leg + 1);
  }
  return findings;
}

}  // namespace

void EnemyRoute::CalcSubRoutePoint(const LogicMapData& logicMapData) {
  // Cleared before the air check, so a route switched to air loses its old cells.
  for (MainRoutePoint& point : mListMainRoutePoint) point.mListSubRoutePoint.clear();
  if (mIsSky) return;

  for (MainRoutePoint& point : mListMainRoutePoint) {
    point.mPosX = static_cast<float>(RoundToInt(point.mPosX));
    point.mPosY = static_cast<float>(RoundToInt(point.mPosY));
  }
  AStar finder(logicMapData.GetMapWidth(), logicMapData.GetMapHeight());
  finder.SetMapData(logicMapData);
  // Written as `leg + 1 < size` because `size - 1` would wrap around on an empty list. Points
  // (2,3) and (5,3) on open ground give the first one the cells (3,3) and (4,3).
  for (size_t leg = 0; leg + 1 < mListMainRoutePoint.size(); ++leg) {
    MainRoutePoint& from = mListMainRoutePoint[leg];
    const auto path = finder.GetRoute(CellOf(from), CellOf(mListMainRoutePoint[leg + 1]));
    // The list stays empty, which is how Validate() learns of the failure.
    if (!path) continue;
    for (Cell cell : *path) from.mListSubRoutePoint.push_back({cell.col, cell.row});
  }
}

bool EnemyRoute::Validate(int idx, std::string& message, const LogicMapData& logicMap) const {
  const size_t count = mListMainRoutePoint.size();
  if (count < 2) {
    message = fmt::format(
        "ルート {} のルートポイントが {}個しか設定されていません\n"
        "最低スタートとゴールの２つのMainRouteを設定してください\n",
        idx, count);
    // Leaves before front() and back(), which need a point to exist.
    return false;
  }

  message.clear();
  if (!mBeginsNotStartPoint && logicMap.GetMapCellID(CellOf(mListMainRoutePoint.front())) != CELL_ID::START_GROUND) {
    message += fmt::format("ルート {} の Point 0 が スタート地点ではありません\n", idx);
  }
  if (!mEndsNotGoalPoint && logicMap.GetMapCellID(CellOf(mListMainRoutePoint.back())) != CELL_ID::GOAL) {
    message += fmt::format("ルート {} の Point {} が ゴール地点ではありません\n", idx, count - 1);
  }
  for (size_t leg = 0; leg + 1 < count; ++leg) message += ValidateLeg(*this, idx, leg, logicMap);
  return message.empty();
}

}  // namespace hexwatch
