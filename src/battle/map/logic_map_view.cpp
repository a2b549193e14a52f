/*
 * Builds a stage's map as a table of objects per cell and switches between plain blocks and
 * scenery chips. Show empties the view, sizes cells_ to the map and has the drawer fill it with
 * blocks through the StoreBlock callback; the chip pass then hides the blocks it covers, and the
 * start and goal markers come last. The later operations toggle or replace what cells_ holds, so
 * they depend on Show having sized it.
 */
#include "battle/map/logic_map_view.h"

#include "assets/battle_resource_manager.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "data/battle/visual_map_setting.h"

namespace hexwatch {
namespace {

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void LogicMapView::Show(std::shared_ptr<LogicMapData> map, std::shared_ptr<VisualMapSetting> setting) {
  // ResizeTable passes this view's own members, and Clear resets those. The by-value parameters
  // keep the map and setting alive across the call. A null map therefore leaves an empty view.
  Clear();
  if (!map) return;
  mLogicMap = std::move(map);
  mVisualMapSetting = std::move(setting);
  // Must precede drawing, because the StoreBlock callback indexes this table without a bounds
  // check.
  cells_ = {mLogicMap->GetMapWidth(), mLogicMap->GetMapHeight()};
  LogicMapDrawer::DrawSimpleHexMap(*mLogicMap, {mRoadPrefab, mWallPrefab}, *mTrfHexParentSimple, StoreBlock());
  setupVisualMapHex();
  SetupStartGoal();
}

void LogicMapView::Clear() {
  // The objects are reached through cells_ and markers_, so they are destroyed before either is
  // emptied.
  LogicMapDrawer::DestroySimpleHexMap(cells_);
  for (LogicMapDrawer::Marker& marker : markers_) LogicMapDrawer::DestroyStartGoal(marker);
  cells_ = {};
  markers_.clear();
  mLogicMap.reset();
  mVisualMapSetting.reset();
}

LogicMapDrawer::ActionSet LogicMapView::StoreBlock() {
  return [this](Cell cell, GameObject* block, GameObject* label) {
    cells_[cell].block = block;
    cells_[cell].label = label;
  };
}

// Dereferences the setting, so callers check it first. Flag 0 on a GOAL cell gives true, flag 0 on
// a BLANK cell false, and flag 3 on a BLANK cell true.
bool LogicMapView::WantsChip(Cell cell) const {
  return mVisualMapSetting->GetHexChip(cell.col, cell.row) != 0 || mLogicMap->GetMapCellID(cell) != CELL_ID::BLANK;
}

void LogicMapView::setupVisualMapHex() {
  // Returning here or below leaves the plain blocks visible, and Show still goes on to place the
  // markers.
  if (!mVisualMapSetting) {
    LOG_ERROR("failed: mVisualMapSetting == null");
    return;
  }
  const std::shared_ptr<VisualMapData> catalogue = BattleResourceManager::Instance().GetVisualMapData();
  if (!catalogue) return;
  cells_.ForEachCell([&](Cell cell) {
    const auto chip = catalogue->GetHexChipPrefabRotHeight2(mVisualMapSetting->GetHexChip(cell.col, cell.row));
    if (!WantsChip(cell) || !chip.prefab) return;
    SetObjHexVisual(chip.prefab.get(), static_cast<int>(chip.rotation), cell, chip.height == 1);
    SetSimpleHexActive(cell, false);
  });
}

void LogicMapView::SetObjHexVisual(const Template* prefab, int rotY, Cell cell, bool lowered) {
  if (!cells_.Contains(cell)) return;
  // A reference to the table's slot: the old chip is destroyed through it and the new one, or
  // null, takes its place.
  Handle<GameObject>& chip = cells_[cell].chip;
  if (chip) chip->Destroy();
  chip = prefab ? prefab->Instantiate(mTrfHexParentVisual) : nullptr;
  if (!chip) return;
  chip->SetName(fmt::format("Hex {} {}", cell.col, cell.row));
  const float y = HEX_DEFINES::FLOOR_HEIGHT + (lowered ? 1 - HEX_DEFINES::UNIT_S : 0);
  chip->transform().SetLocalPosition(HexUtility::ColRow2Pos(cell) + Vec3(0, y, 0));
  // A rotY of 2 turns the chip by 120 degrees about the vertical axis.
  chip->transform().SetEulerAngles({0, static_cast<float>(rotY) * HEX_DEFINES::DEGREES_PER_DIRECTION, 0});
  chip->transform().SetScale(HEX_DEFINES::UNIT_S);
}

void LogicMapView::SetupStartGoal() {
  cells_.ForEachCell([&](Cell cell) {
    const CELL_ID kind = mLogicMap->GetMapCellID(cell);
    if (!HEX_DEFINES::IsStartGoal(kind)) return;
    // IsStartGoal has already filtered the kinds, so whatever is not GOAL here is drawn as a
    // start.
    const auto draw = kind == CELL_ID::GOAL ? LogicMapDrawer::DrawGoal : LogicMapDrawer::DrawStart;
    markers_.push_back(draw(cell, mSprStartGoal, *mTrfHexParentVisual));
  });
}

void LogicMapView::SetShowHexLabel(bool b) {
  mShowHexLabel = b;
  LogicMapDrawer::SetShowHexLabel(b, mHexLabelPrefab);
}

void LogicMapView::ShowVisualMapHex() {
  if (!mVisualMapSetting) {
    LOG_ERROR("failed: mVisualMapSetting == null");
    return;
  }
  cells_.ForEachCell([&](Cell cell) {
    // A cell without a chip is skipped, so its block is not hidden with nothing to replace it.
    if (!WantsChip(cell) || !cells_[cell].chip) return;
    SetVisualHexActive(cell, true);
    SetSimpleHexActive(cell, false);
  });
}

void LogicMapView::ShowLogicMapHex() {
  cells_.ForEachCell([&](Cell cell) {
    SetVisualHexActive(cell, false);
    SetSimpleHexActive(cell, true);
  });
}

void LogicMapView::SetSimpleHexObjectParentActive(bool b) {
  mTrfHexParentVisual->SetActive(!b);
  cells_.ForEachCell([&](Cell cell) {
    // With b true all blocks come on. With b false a block goes off only where a chip stands in
    // for it.
    if (b || cells_[cell].chip) SetSimpleHexActive(cell, b);
  });
}

void LogicMapView::SetSimpleHexActive(Cell cell, bool b) {
  if (!cells_.Contains(cell)) return;
  SetActive(cells_[cell].block, b);
  SetActive(cells_[cell].label, b);
}

void LogicMapView::SetVisualHexActive(Cell cell, bool b) {
  if (cells_.Contains(cell)) SetActive(cells_[cell].chip, b);
}

void LogicMapView::DrawSimpleHexMapOne(Cell cell) {
  if (mLogicMap) UpdateLogicMapHex(*mLogicMap, cell);
}

void LogicMapView::UpdateLogicMapHex(const LogicMapData& map, Cell cell) {
  if (!cells_.Contains(cell)) return;
  // The old block goes first, since drawing overwrites its handle in cells_ and it could no longer
  // be reached from there.
  DestroySimpleHexMapOne(cell, false);
  LogicMapDrawer::DrawSimpleHexMapOne(map, cell, {mRoadPrefab, mWallPrefab}, *mTrfHexParentSimple, StoreBlock());
}

void LogicMapView::DestroySimpleHexMapOne(Cell cell, bool destroyHexVisual) {
  if (cells_.Contains(cell)) LogicMapDrawer::DestroySimpleHexMapOne(cells_[cell], destroyHexVisual);
}

}  // namespace hexwatch
