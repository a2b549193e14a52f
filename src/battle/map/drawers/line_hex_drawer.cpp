/*
 * Builds line objects under a parent: the outline of a cell, a segment between two cells, or a
 * prism made of three lines. The draw functions work out the points and leave the object itself to
 * MakeLine, which gives all lines the same layer, width and sorting. The pillars and the top of a
 * prism are children of its bottom, so they move with it. Callers hold handles and give them back
 * to the destroy functions, which empty them.
 */
#include "battle/map/drawers/line_hex_drawer.h"

#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/render/line_renderer.h"

namespace hexwatch {
namespace {

constexpr float kLineWidth = 8;
constexpr int kLineLayer = 8;
// Over the range hexes and under whoever stands on the cell.
constexpr int kSortingOrder = -25;

constexpr float kRoutePointHeight = 3;
constexpr Color kCursorColor{1, 1, 1, 0.8f};
constexpr Color kRoutePointColor{1, 1, 1, 0.5f};
constexpr Color kInterHexColor{1, 1, 1, 0.4f};
constexpr float kMainPointSize = 0.5f;
constexpr float kSubPointSize = 0.2f;

// The points are relative to `at`, which is itself relative to the parent.
LineRenderer& MakeLine(std::string name, GameObject& parent, Vec3 at, std::vector<Vec3> points, Color color) {
  GameObject& object = GameObject::Create(std::move(name), &parent);
  object.SetLayer(kLineLayer);
  object.transform().SetLocalPosition(at);
  LineRenderer& line = object.AddComponent<LineRenderer>();
  line.points = std::move(points);
  line.width_in_pixels = true;
  line.SetWidth(kLineWidth);
  line.SetColor(color);
  line.sorting_order = kSortingOrder;
  line.depth_test = true;
  return line;
}

std::string NameOf(Cell cell) { return fmt::format("Hex {}-{}", cell.col, cell.row); }

std::vector<Vec3> Outline(float size, float lift) {
  std::vector<Vec3> points;
  // The lift is added after the scaling, so `size` narrows the outline without lowering it.
  for (const Vec3& point : HEX_DEFINES::GetHexPoints()) points.push_back(point * size + Vec3(0, lift, 0));
  return points;
}

}  // namespace

LineRenderer& LineHexDrawer::DrawSimple(Cell cell, GameObject& parent, Color color) {
  return MakeLine(NameOf(cell), parent, HexUtility::ColRow2Pos(cell), Outline(1, 0), color);
}

LineRenderer& LineHexDrawer::DrawInterHexLine(Cell colrow1, Cell colrow2, float ofsy, GameObject& parent) {
  // Here the points already hold the positions of both cells, so the object is moved by the height
  // alone.
  return MakeLine(fmt::format("InterHexLine ({},{})-({},{})", colrow1.col, colrow1.row, colrow2.col, colrow2.row),
                  parent, {0, ofsy, 0}, {HexUtility::ColRow2Pos(colrow1), HexUtility::ColRow2Pos(colrow2)},
                  kInterHexColor);
}

LineHexDrawer::Lines LineHexDrawer::DrawRoutePoint(Cell cell, float ofsy, GameObject& parent, Color color, float height,
                                                   float size) {
  const std::vector<Vec3> outline = Outline(size, ofsy);
  // The rise shrinks along with the width, which keeps the proportions: at a height of 3, a size
  // of 0.5 rises 1.5 and a size of 0.2 rises 0.6.
  const Vec3 rise(0, size * height, 0);
  std::vector<Vec3> pillar_ends;
  // The foot and the head of a pillar follow each other, since the line marked as separate below
  // takes its points in pairs.
  for (const Vec3& corner : outline) pillar_ends.insert(pillar_ends.end(), {corner, corner + rise});

  LineRenderer& bottom = MakeLine(NameOf(cell) + ": Bottom", parent, HexUtility::ColRow2Pos(cell), outline, color);
  // The parent is now the bottom, which already stands on the cell, so the cell's position must
  // not be added again. `ofsy` is part of the outline, which leaves the rise as the top's whole
  // offset.
  LineRenderer& pillars = MakeLine(NameOf(cell) + ": Pillar", bottom.object(), {}, std::move(pillar_ends), color);
  pillars.separate = true;
  LineRenderer& top = MakeLine(NameOf(cell) + ": Top", bottom.object(), rise, outline, color);
  return {&bottom, &pillars, &top};
}

LineHexDrawer::Lines LineHexDrawer::DrawMainRoutePointCursor(Cell cell, float ofsy, GameObject& parent) {
  return DrawRoutePoint(cell, ofsy, parent, kCursorColor, kRoutePointHeight, 1);
}

LineHexDrawer::Lines LineHexDrawer::DrawMainRoutePoint(Cell cell, float ofsy, GameObject& parent) {
  return DrawRoutePoint(cell, ofsy, parent, kRoutePointColor, kRoutePointHeight, kMainPointSize);
}

LineHexDrawer::Lines LineHexDrawer::DrawSubRoutePoint(Cell cell, float ofsy, GameObject& parent) {
  return DrawRoutePoint(cell, ofsy, parent, kRoutePointColor, kRoutePointHeight, kSubPointSize);
}

void LineHexDrawer::DestroySimple(Handle<LineRenderer>& line) {
  if (line) line->object().Destroy();
  line = nullptr;
}

void LineHexDrawer::DestroyStartGoal(Lines& lines) {
  // The bottom comes first, and the others are its children, so they may be gone by their turn.
  // DestroySimple tests the handle for that reason.
  for (Handle<LineRenderer>& line : lines) DestroySimple(line);
  lines.clear();
}

}  // namespace hexwatch
