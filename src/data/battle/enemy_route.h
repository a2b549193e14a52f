// A way that enemies walk, as it is authored: a few main points, each with the cells that lead to the next one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

struct LogicMapData;

enum class ROUTE_MODE { GO_THROUGH = 0, WAIT = 1 };

struct SubRoutePoint {
  int mPosX = 0;
  int mPosY = 0;
  FIELDS(mPosX, mPosY)
};

struct MainRoutePoint {
  float mPosX = 0;  // column; air routes may use fractions
  float mPosY = 0;  // row
  ROUTE_MODE mRouteMode = ROUTE_MODE::GO_THROUGH;
  float mValue = 0;                                 // seconds to wait
  std::vector<SubRoutePoint> mListSubRoutePoint{};  // between this point and the next, without either end
  FIELDS(mPosX, mPosY, mRouteMode, mValue, mListSubRoutePoint)
};

struct EnemyRoute {
  // Fills in the sub points by a path search, after rounding the main points to whole cells. Air routes get none.
  void CalcSubRoutePoint(const LogicMapData& logicMapData);
  // Whether the route can be walked. `message` gets a line for each finding; `idx` names the route in them.
  bool Validate(int idx, std::string& message, const LogicMapData& logicMap) const;

  std::string mRouteName{};
  bool mIsSky = false;
  std::vector<MainRoutePoint> mListMainRoutePoint{};
  bool mBeginsNotStartPoint = false;
  bool mEndsNotGoalPoint = false;
  FIELDS(mRouteName, mIsSky, mListMainRoutePoint, mBeginsNotStartPoint, mEndsNotGoalPoint)
};

}  // namespace hexwatch
