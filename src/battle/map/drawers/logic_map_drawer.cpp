/*
 * Turns the kind of a cell into a look and the look into a block, a label, both or neither, and
 * builds markers from a prism with a picture on top. Nothing that is drawn is remembered here:
 * blocks and labels reach the caller through `action`, markers as the return value, and the caller
 * hands them back to be destroyed. The label switch and its template are shared state, so
 * SetShowHexLabel has to be called before a map is drawn for labels to appear.
 */
#include "battle/map/drawers/logic_map_drawer.h"

#include "battle/map/drawers/polygon_hex_drawer.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

constexpr float kMarkerHeight = 1.5f;
constexpr Vec3 kMarkerScale{0.8f, 0.8f, 1};
constexpr Vec3 kLyingFlat{90, 0, 0};
constexpr Vec3 kLabelLift{0, 1, 0};

enum class Look { Nothing, LabelOnly, Floor, Wall };

// A kind that is not listed gets neither block nor label, so a new one stays invisible until it is
// added here.
Look LookOf(CELL_ID kind) {
  using enum CELL_ID;
  switch (kind) {
    case BLANK:
      return Look::LabelOnly;
    case ROAD_OXO:
    case START_GROUND:
    case GOAL:
    case START_AIR:
    case ROAD_XXO:
    case ROAD_OOO:
    case BUSH_OXO:
    case BUSH_OOO:
      return Look::Floor;
    case WALL_XOX:
    case BUSH_XOX:
    case SHIELD_XXX:
    case SHIELD1WAY_XXX:
    case NEST_BXO:
    case HIVE_XBX:
      return Look::Wall;
    default:
      return Look::Nothing;
  }
}

// Emptying the handle makes a second call do nothing.
void DestroyAndForget(Handle<GameObject>& object) {
  if (object) object->Destroy();
  object = nullptr;
}

LogicMapDrawer::Marker createStartGoalObject(Cell cell, std::shared_ptr<Sprite> spr, GameObject& parent, Color color) {
  LineHexDrawer::Lines lines = LineHexDrawer::DrawStartGoal(cell, parent, color, kMarkerHeight);
  // The lid is a child of the bottom outline, which stands on the cell. Its height equals the rise
  // of the prism, because DrawStartGoal draws at size 1: 1 * 1.5 = 1.5.
  GameObject& lid = GameObject::Create("Marker", &lines.front()->object());
  lid.transform().SetLocalPosition({0, kMarkerHeight, 0});
  lid.transform().SetEulerAngles(kLyingFlat);
  lid.transform().SetScale(kMarkerScale);
  SpriteRenderer& picture = lid.AddComponent<SpriteRenderer>();
  picture.sprite = std::move(spr);
  picture.color = color;
  // One step above the lines, so that the picture covers its own prism where they overlap.
  picture.sorting_order = lines.front()->sorting_order + 1;
  return {&lid, std::move(lines)};
}

}  // namespace

void LogicMapDrawer::SetShowHexLabel(bool b, Template prefab) {
  Shared<LogicMapDrawer>().mShowHexLabel = b;
  Shared<LogicMapDrawer>().mHexLabelPrefab = std::move(prefab);
}

void LogicMapDrawer::DrawSimpleHexMap(const LogicMapData& logicMap, const Blocks& blocks, GameObject& parent,
                                      const ActionSet& action) {
  for (int row = 0; row < logicMap.GetMapHeight(); ++row) {
    for (int col = 0; col < logicMap.GetMapWidth(); ++col)
      DrawSimpleHexMapOne(logicMap, {col, row}, blocks, parent, action);
  }
}

void LogicMapDrawer::DrawSimpleHexMapOne(const LogicMapData& logicMap, Cell cell, const Blocks& blocks,
                                         GameObject& parent, const ActionSet& action) {
  const CELL_ID kind = logicMap.GetMapCellID(cell);
  const Look look = LookOf(kind);
  // The underscores become line breaks to keep the label narrow: a kind named A_B on column 3, row
  // 2 reads "3,2", "A" and "B" on three lines.
  const std::string text =
      fmt::format("{},{}\n{}", cell.col, cell.row, ReplaceAll(HEX_DEFINES::CellName(kind), "_", "\n"));
  GameObject* block = nullptr;
  GameObject* label = nullptr;
  if (look == Look::Floor) block = PolygonHexDrawer::Draw3DFloorHexByColRow(cell, blocks.floor, parent);
  if (look == Look::Wall)
    block = PolygonHexDrawer::Draw3DHexByColRowWithHeight(cell, blocks.wall, parent, HEX_DEFINES::WALL_HEIGHT);
  // A label on a block is its child, so its position is counted from the block and in the block's
  // scale: a lift of 1 is the top of a wall, and 0 the top of a floor. A label without a block
  // hangs on the parent and needs the position of the cell too.
  if (block) label = createHexLabelObject(text, *block, look == Look::Wall ? kLabelLift : Vec3());
  if (look == Look::LabelOnly) label = createHexLabelObject(text, parent, HexUtility::ColRow2Pos(cell) + kLabelLift);
  // The pointers are null for what was not made, which includes the label whenever labels are
  // switched off.
  action(cell, block, label);
}

GameObject* LogicMapDrawer::createHexLabelObject(const std::string& text, GameObject& parent, Vec3 at) {
  const LogicMapDrawer& self = Shared<LogicMapDrawer>();
  GameObject* label = self.mShowHexLabel ? self.mHexLabelPrefab.Instantiate(&parent) : nullptr;
  if (!label) return nullptr;
  // It keeps its size on a scaled block.
  const float shrink = 1 / parent.transform().Scale().x;
  // Scales multiply down the hierarchy: under a parent of scale 2 the label gets 0.5, which makes
  // 1 again. The parent's x scale must therefore not be zero.
  label->transform().SetScale({shrink, shrink, 1});
  label->transform().SetLocalPosition(at);
  if (RichText* shown = label->GetComponentInChildren<RichText>()) shown->SetText(text);
  return label;
}

void LogicMapDrawer::DestroySimpleHexMap(CellTable<CellObjects>& cells) {
  cells.ForEachCell([&](Cell cell) { DestroySimpleHexMapOne(cells[cell], true); });
}

void LogicMapDrawer::DestroySimpleHexMapOne(CellObjects& objects, bool destroyHexVisual) {
  DestroyAndForget(objects.block);
  DestroyAndForget(objects.label);
  // The chip is not made by this drawer. Passing false removes the schematic objects and leaves
  // the chip and its handle as they are.
  if (destroyHexVisual) DestroyAndForget(objects.chip);
}

LogicMapDrawer::Marker LogicMapDrawer::DrawStart(Cell cell, std::shared_ptr<Sprite> spr, GameObject& parent) {
  return createStartGoalObject(cell, std::move(spr), parent, COLOR_START);
}

LogicMapDrawer::Marker LogicMapDrawer::DrawGoal(Cell cell, std::shared_ptr<Sprite> spr, GameObject& parent) {
  return createStartGoalObject(cell, std::move(spr), parent, COLOR_GOAL);
}

void LogicMapDrawer::DestroyStartGoal(Marker& marker) {
  // The lid goes before the lines, since it hangs on the first of them.
  DestroyAndForget(marker.object);
  LineHexDrawer::DestroyStartGoal(marker.lines);
}

}  // namespace hexwatch
