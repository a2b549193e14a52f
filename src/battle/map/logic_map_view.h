// What the logic map looks like: a scenery chip on every cell that has one, a plain block on the others, and the
// markers on starts and goals. The logic map manager hands it each stage; the operations after Clear serve authoring
// and debugging, and ignore cells off the map.
#pragma once

#include <memory>
#include <vector>

#include "battle/map/drawers/logic_map_drawer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace hexwatch {

struct LogicMapData;
struct VisualMapSetting;

class LogicMapView : public Component {
 public:
  // Without a setting there are no chips.
  void Show(std::shared_ptr<LogicMapData> map, std::shared_ptr<VisualMapSetting> setting);
  void Clear();

  // Draws everything anew, after the map has been edited.
  void ResizeTable() { Show(mLogicMap, mVisualMapSetting); }
  // For the blocks drawn from now on.
  void SetShowHexLabel(bool b);
  bool isShowHexLabel() const { return mShowHexLabel; }

  // Chips in place of blocks, and the other way round.
  void ShowVisualMapHex();
  void ShowLogicMapHex();
  // The same by switching the parent of the chips, and with it the markers.
  void SetSimpleHexObjectParentActive(bool b);
  void SetSimpleHexActive(Cell cell, bool b);
  void SetVisualHexActive(Cell cell, bool b);

  // Replaces a cell's block.
  void DrawSimpleHexMapOne(Cell cell);
  void UpdateLogicMapHex(const LogicMapData& map, Cell cell);
  void DestroySimpleHexMapOne(Cell cell, bool destroyHexVisual);
  // Replaces a cell's chip; without a template it has none. `rotY` counts steps of 60 degrees.
  void SetObjHexVisual(const Template* prefab, int rotY, Cell cell, bool lowered);

  const Template& GetWallPrefab() const { return mWallPrefab; }
  const Template& GetRoadPrefab() const { return mRoadPrefab; }

  std::shared_ptr<Sprite> mSprStartGoal;
  Template mWallPrefab;
  Template mRoadPrefab;
  Template mHexLabelPrefab;
  Handle<GameObject> mTrfHexParentVisual;
  Handle<GameObject> mTrfHexParentSimple;
  FIELDS(mSprStartGoal, mWallPrefab, mRoadPrefab, mHexLabelPrefab, mTrfHexParentVisual, mTrfHexParentSimple)

 protected:
  void OnCreate() override { SetShowHexLabel(false); }

 private:
  LogicMapDrawer::ActionSet StoreBlock();
  void setupVisualMapHex();
  void SetupStartGoal();
  // Whether the setting dresses the cell. A flag of 0 is the first chip, except on a blank cell.
  bool WantsChip(Cell cell) const;

  std::shared_ptr<LogicMapData> mLogicMap;
  std::shared_ptr<VisualMapSetting> mVisualMapSetting;
  CellTable<LogicMapDrawer::CellObjects> cells_;
  std::vector<LogicMapDrawer::Marker> markers_;
  bool mShowHexLabel = false;
};

}  // namespace hexwatch
