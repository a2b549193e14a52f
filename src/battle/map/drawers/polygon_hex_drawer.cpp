/*
 * Instantiates block templates on cells, scaled from radius 1 up to the size of a cell. The two
 * public functions choose the height and the scale, and Place does the rest; it returns null if
 * the template yields no object.
 */
#include "battle/map/drawers/polygon_hex_drawer.h"

#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {
namespace {

GameObject* Place(Cell cell, const Template& prefab, GameObject& parent, float y, Vec3 scale) {
  GameObject* block = prefab.Instantiate(&parent);
  if (!block) return nullptr;
  block->transform().SetLocalPosition(HexUtility::ColRow2Pos(cell) + Vec3(0, y, 0));
  block->transform().SetScale(scale * HEX_DEFINES::UNIT_S);
  return block;
}

}  // namespace

GameObject* PolygonHexDrawer::Draw3DFloorHexByColRow(Cell cell, const Template& prefab, GameObject& parent) {
  constexpr float kWidth = 0.99f;
  return Place(cell, prefab, parent, HEX_DEFINES::FLOOR_HEIGHT, {kWidth, 1, kWidth});
}

GameObject* PolygonHexDrawer::Draw3DHexByColRowWithHeight(Cell cell, const Template& prefab, GameObject& parent,
                                                          float height) {
  // Scaling lifts the top from 1 to UNIT_S above the block's origin, so the origin goes that far
  // below `height`. With a UNIT_S of 2 and a height of 3 it lies at 1, and the top at 1 + 2 = 3.
  return Place(cell, prefab, parent, height - HEX_DEFINES::UNIT_S, Vec3(1));
}

}  // namespace hexwatch
