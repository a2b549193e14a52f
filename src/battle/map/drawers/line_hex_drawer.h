// Outlines of cells and lines between them. Each line is an object of its own, which belongs to the caller; it faces
// whichever camera draws it.
#pragma once

#include <vector>

#include "data/battle/hex/cell.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace hexwatch {

class GameObject;
class LineRenderer;

struct LineHexDrawer {
  // The bottom, the pillars and the top of a prism. The last two lie inside the first.
  using Lines = std::vector<Handle<LineRenderer>>;

  static LineRenderer& DrawSimple(Cell cell, GameObject& parent, Color color);
  static LineRenderer& DrawInterHexLine(Cell colrow1, Cell colrow2, float ofsy, GameObject& parent);

  // A prism from `ofsy` up, whose width and height are `size` times those of a cell and `height`.
  static Lines DrawRoutePoint(Cell cell, float ofsy, GameObject& parent, Color color, float height, float size);
  static Lines DrawStartGoal(Cell cell, GameObject& parent, Color color, float height) {
    return DrawRoutePoint(cell, 0, parent, color, height, 1);
  }
  static Lines DrawStageEditorCursor(Cell cell, GameObject& parent, Color color, float height) {
    return DrawStartGoal(cell, parent, color, height);
  }
  static Lines DrawMainRoutePointCursor(Cell cell, float ofsy, GameObject& parent);
  static Lines DrawMainRoutePoint(Cell cell, float ofsy, GameObject& parent);
  static Lines DrawSubRoutePoint(Cell cell, float ofsy, GameObject& parent);

  // Each destroys what it is given, and empties the reference or the list.
  static void DestroySimple(Handle<LineRenderer>& line);
  static void DestroyStartGoal(Lines& lines);
  static void DestroyStageEditorCursor(Lines& lines) { DestroyStartGoal(lines); }
  static void DestroyRoutePoint(Lines& lines) { DestroyStartGoal(lines); }
  static void DestroyInterHexLines(Lines& lines) { DestroyStartGoal(lines); }
};

}  // namespace hexwatch
