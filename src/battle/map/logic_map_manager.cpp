/*
 * Holds the logic map of a stage and two tables of its size: the unit on each cell, and the cells
 * where the selected unit may be put. SetStageData sets up all three, and ShowRangeHexAvailable
 * fills the second table and lays hexagons over the allowed cells. IsMapColRowValid answers from
 * that table in place mode. While the manipulator is on, its forced cells take the place of the
 * table.
 */
#include "battle/map/logic_map_manager.h"

#include "battle/map/color_hex_manager.h"
#include "battle/map/logic_map_view.h"
#include "battle/rules.h"
#include "battle/units/unit_entity.h"
#include "battle/units/unit_entity_manager.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/stage_data.h"

namespace hexwatch {
namespace {

// BOTH passes if either half does, so a kind open to ranged units alone still allows it.
bool Allows(CELL_ID kind, PLACEMENT placement) {
  const bool on_ground = placement == PLACEMENT::GROUND || placement == PLACEMENT::BOTH;
  const bool on_high_ground = placement == PLACEMENT::HIGH_GROUND || placement == PLACEMENT::BOTH;
  return (on_ground && HEX_DEFINES::IsGroundUnitPlacable(kind)) ||
         (on_high_ground && HEX_DEFINES::IsRangedUnitPlacable(kind));
}

// The dragon is so large that nobody can stand next to it.
constexpr UnitID kNeedRoom[] = {UnitID::barborosza, UnitID::barboroszb};

bool NeedsRoom(UnitID id) { return Listed(kNeedRoom, id); }

}  // namespace

void LogicMapManager::OnCreate() {
  BattleInstances::Claim(this);
  Manipulator().SetManipulate(false);
}

void LogicMapManager::OnDestroy() { Manipulator().SetManipulate(false); }

void LogicMapManager::Setup() {
  if (LogicMapManager* self = instance()) self->cleanupTable();
}

void LogicMapManager::Cleanup() {
  Setup();
  Manipulator().SetManipulate(false);
}

void LogicMapManager::cleanupTable() {
  LOG_INFO("Cleanup Table");
  mLogicMap.reset();
  mTableUnitPlacement = {};
  mMapPlaceableTbl = {};
  if (view) view->Clear();
}

void LogicMapManager::SetStageData(const StageData& stageData) {
  // The view drops the previous stage before the new one is shown.
  cleanupTable();
  mLogicMap = stageData.mLogicMapData;
  // HexUtility turns cells into positions from this origin and rotation, so both are set before
  // the view shows the map.
  HexUtility::SetOrigin(*mLogicMap);
  HexUtility::SetQuaternion(FromEuler({0, -transform().EulerAngles().y, 0}));
  mTableUnitPlacement = {mLogicMap->GetMapWidth(), mLogicMap->GetMapHeight()};
  mMapPlaceableTbl = {mLogicMap->GetMapWidth(), mLogicMap->GetMapHeight()};
  if (view) view->Show(mLogicMap, stageData.mVisualMapSetting);
}

CELL_ID LogicMapManager::GetLogicMapChip(Cell colrow) const {
  return mLogicMap ? mLogicMap->GetMapCellID(colrow) : CELL_ID::BLANK;
}

void LogicMapManager::SetLogicMapChip(Cell colrow, CELL_ID kind) {
  if (mLogicMap) mLogicMap->SetMapCellID(colrow.col, colrow.row, kind);
}

float LogicMapManager::GetMapHeight(Cell colrow) const {
  // A cell outside the map counts as ground.
  return isMapColRowInLogicMap(colrow) && HEX_DEFINES::IsHigh(GetLogicMapChip(colrow)) ? kHighGroundHeight
                                                                                       : kGroundHeight;
}

Vec3 LogicMapManager::StandingPosition(Cell colrow) const {
  return HexUtility::ColRow2Pos(colrow) + Vec3{0, GetMapHeight(colrow), 0};
}

UnitEntity* LogicMapManager::GetGroundUnit(Cell colrow) const {
  return isMapColRowInLogicMap(colrow) ? mTableUnitPlacement[colrow].get() : nullptr;
}

void LogicMapManager::SetUnitPlacement(Cell colrow, UnitEntity* unit) {
  // A null unit frees the cell again.
  if (isMapColRowInLogicMap(colrow)) mTableUnitPlacement[colrow] = unit;
}

bool LogicMapManager::IsMapColRowValid(Cell colrow, PLACEMENT pl, bool placeMode) const {
  // This comes before the manipulator is asked, so even a forced cell has to be on the map and
  // unoccupied.
  if (!isMapColRowInLogicMap(colrow) || GetGroundUnit(colrow)) return false;
  if (Manipulator().IsManipulated()) return Manipulator().IsForcedPutOnColRow(colrow);
  // The table also reflects the span and the room around large units, as it was last built.
  // Without place mode, the kind of the cell alone is weighed against the placement.
  return placeMode ? mMapPlaceableTbl[colrow] : Allows(GetLogicMapChip(colrow), pl);
}

void LogicMapManager::BuildPlaceableTable(UnitID seluid, PLACEMENT pl, std::optional<CellSpan> vl) {
  mMapPlaceableTbl.ForEachCell([&](Cell cell) {
    // Place mode is off here, or the check would read the very table that is being written.
    // Without a span no cell is ruled out by position.
    mMapPlaceableTbl[cell] = (!vl || ContainsCell(*vl, cell)) && IsMapColRowValid(cell, pl, false);
  });
  for (const UnitEntity* unit : UnitEntityManager::instance()->GetAllUnits()) {
    // If the selected unit needs room, the cells around every unit are closed; otherwise just
    // those around units that need room themselves. This pass only clears cells, so it has to
    // follow the one that fills the table.
    if (NeedsRoom(seluid) || NeedsRoom(unit->UnitId())) KeepClearAround(*unit);
  }
}

void LogicMapManager::KeepClearAround(const UnitEntity& unit) {
  for (Cell cell : unit.pHex6WithMe()) {
    // Next to the edge, some of these cells lie outside the map and must not index the table.
    if (isMapColRowInLogicMap(cell)) mMapPlaceableTbl[cell] = false;
  }
}

void LogicMapManager::ShowRangeHexAvailable(UnitID seluid, PLACEMENT pl) {
  const bool forced = Manipulator().IsManipulated();
  // Built before the overlays are looked up, so that place mode has its answers even without a
  // ColorHexManager. Under forced placement the table stays as it was.
  if (!forced) BuildPlaceableTable(seluid, pl);
  ColorHexManager* overlays = ColorHexManager::instance();
  if (!overlays) return;
  mMapPlaceableTbl.ForEachCell([&](Cell cell) {
    if (forced ? Manipulator().IsForcedPutOnColRow(cell) : mMapPlaceableTbl[cell]) {
      overlays->GetColorHexAvailable(StandingPosition(cell));
    }
  });
}

void LogicMapManager::ClearRangeHexAvailable() {
  // This hides the attack and heal hexagons too. The table is kept, so place mode goes on
  // answering from it.
  if (ColorHexManager* overlays = ColorHexManager::instance()) overlays->RemoveRangeHex();
}

}  // namespace hexwatch
