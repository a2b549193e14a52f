// Draws the schematic view of a logic map, a plain block and perhaps a label for each cell, and the markers of starts
// and goals. What it makes belongs to the caller.
#pragma once

#include <functional>
#include <memory>

#include "battle/map/drawers/line_hex_drawer.h"
#include "engine/scene/references.h"

namespace hexwatch {

struct LogicMapData;
struct Sprite;

class LogicMapDrawer {
 public:
  static constexpr Color COLOR_START{1, 0.3f, 0.3f, 0.8f};
  static constexpr Color COLOR_GOAL{0.35f, 0.35f, 1, 0.8f};

  struct Blocks {
    Template floor;
    Template wall;
  };

  // What shows one cell. Any of them may be missing.
  struct CellObjects {
    Handle<GameObject> block;
    Handle<GameObject> label;
    Handle<GameObject> chip;
  };

  struct Marker {
    Handle<GameObject> object;
    LineHexDrawer::Lines lines;
  };

  using ActionSet = std::function<void(Cell, GameObject* block, GameObject* label)>;

  static void SetShowHexLabel(bool b, Template prefab);

  // `action` is told of every cell, also of those that get no objects.
  static void DrawSimpleHexMap(const LogicMapData& logicMap, const Blocks& blocks, GameObject& parent,
                               const ActionSet& action);
  static void DrawSimpleHexMapOne(const LogicMapData& logicMap, Cell cell, const Blocks& blocks, GameObject& parent,
                                  const ActionSet& action);
  // Both also empty the references to what they destroy.
  static void DestroySimpleHexMap(CellTable<CellObjects>& cells);
  static void DestroySimpleHexMapOne(CellObjects& objects, bool destroyHexVisual);

  static Marker DrawStart(Cell cell, std::shared_ptr<Sprite> spr, GameObject& parent);
  static Marker DrawGoal(Cell cell, std::shared_ptr<Sprite> spr, GameObject& parent);
  static void DestroyStartGoal(Marker& marker);
  static void DestroyStageEditorCursor(Marker& marker) { DestroyStartGoal(marker); }

 private:
  static GameObject* createHexLabelObject(const std::string& text, GameObject& parent, Vec3 at);

  bool mShowHexLabel = false;
  Template mHexLabelPrefab;
};

}  // namespace hexwatch
