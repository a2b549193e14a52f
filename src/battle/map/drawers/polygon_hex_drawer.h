// Places hexagonal blocks on cells. A block's template has radius 1, with a floor's top at y = 0 and a wall's at y = 1.
#pragma once

#include "data/battle/hex/cell.h"
#include "engine/scene/references.h"

namespace hexwatch {

struct PolygonHexDrawer {
  // A little narrower than the cell, so that the grid shows.
  static GameObject* Draw3DFloorHexByColRow(Cell cell, const Template& prefab, GameObject& parent);
  // Sunk so far that its top lies at `height`.
  static GameObject* Draw3DHexByColRowWithHeight(Cell cell, const Template& prefab, GameObject& parent, float height);
};

}  // namespace hexwatch
