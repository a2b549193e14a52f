// The battle's owner of the stage's logic map. It knows how high each cell is, which unit stands where, and where a
// unit may be put. What the map looks like is LogicMapView's business; a battle runs the same without one.
#pragma once

#include <memory>
#include <optional>

#include "battle/battle_instances.h"
#include "battle/flow/manipulator.h"
#include "battle/units/placement.h"
#include "data/battle/hex/cell.h"
#include "data/battle/hex/hex_defines.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class LogicMapView;
class UnitEntity;
struct LogicMapData;
struct StageData;

class LogicMapManager : public Component {
 public:
  // While a tutorial holds the map, one cell is the only place where anything may be put.
  class ManipulatorClass : public IManipulatedByBattleEvent {
   public:
    void SetForcedPutOnColRow(Cell colrow) {
      mManipulated = true;
      mForcedPutOnColRow = colrow;
    }
    bool IsForcedPutOnColRow(Cell colrow) const { return colrow == mForcedPutOnColRow; }
    Cell GetForcedPutOnColRow() const { return mForcedPutOnColRow; }
    void SetManipulate(bool b) override { mManipulated = b; }
    bool IsManipulated() const override { return mManipulated; }

   private:
    bool mManipulated = false;
    Cell mForcedPutOnColRow;
  };

  static constexpr float kGroundHeight = 0.2f;
  static constexpr float kHighGroundHeight = 1.2f;

  static LogicMapManager* instance() { return BattleInstances::LogicMapManagerI(); }
  static ManipulatorClass& Manipulator() { return Shared<ManipulatorClass>(); }

  // Forgets the stage. Cleanup also lifts a tutorial's hold.
  static void Setup();
  static void Cleanup();
  // Takes the stage, which must have a logic map, and fixes the grid's origin and rotation for it.
  void SetStageData(const StageData& stageData);

  const LogicMapData* pLogicMap() const { return mLogicMap.get(); }
  int GetMapWidth() const { return mTableUnitPlacement.Width(); }
  int GetMapHeight() const { return mTableUnitPlacement.Height(); }
  bool isMapColRowInLogicMap(Cell colrow) const { return mTableUnitPlacement.Contains(colrow); }
  CELL_ID GetLogicMapChip(Cell colrow) const;
  void SetLogicMapChip(Cell colrow, CELL_ID kind);
  // The y at which things stand on a cell; that of the ground off the map.
  float GetMapHeight(Cell colrow) const;
  // The cell's centre at that height.
  Vec3 StandingPosition(Cell colrow) const;

  // Cells off the map hold nobody.
  UnitEntity* GetGroundUnit(Cell colrow) const;
  void SetUnitPlacement(Cell colrow, UnitEntity* unit);
  void UnsetUnitPlacement(Cell colrow) { SetUnitPlacement(colrow, nullptr); }

  // Whether a unit may be put on a cell. With `placeMode` the last placeable table decides instead of the cell's kind.
  bool IsMapColRowValid(Cell colrow, PLACEMENT pl, bool placeMode) const;
  // Works out where this unit may go: anywhere, or among the cells of `vl`.
  void BuildPlaceableTable(UnitID seluid, PLACEMENT pl, std::optional<CellSpan> vl = std::nullopt);
  // Highlights those cells.
  void ShowRangeHexAvailable(UnitID seluid, PLACEMENT pl);
  void ClearRangeHexAvailable();

  OptionalHandle<LogicMapView> view;
  FIELDS(view)

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void cleanupTable();
  void KeepClearAround(const UnitEntity& unit);

  std::shared_ptr<LogicMapData> mLogicMap;
  CellTable<Handle<UnitEntity>> mTableUnitPlacement;
  CellTable<bool> mMapPlaceableTbl;
};

}  // namespace hexwatch
