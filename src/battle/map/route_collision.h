// Finds an enemy's footprint: the cells of the map that a circle around it touches.
#pragma once

#include "data/battle/hex/cell.h"
#include "engine/core/geometry.h"

namespace hexwatch {

class RouteCollision {
 public:
  RouteCollision() = default;
  RouteCollision(int mapX, int mapY) : mMapWidth(mapX), mMapHeight(mapY) {}

  // Refills `cells`, column by column. Every walking enemy asks every frame, so the caller's list is reused and only
  // the cells near `pos` (x, z) are looked at.
  void GetAdjoiningHexes(Vec2 pos, float radius, CellList& cells) const;

 private:
  int mMapWidth = 0;
  int mMapHeight = 0;
};

}  // namespace hexwatch
