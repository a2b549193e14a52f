/*
 * Turns each touch event into a cursor move and, at the end of the drag, into a verdict on the
 * cell. SetUnit must come first, since the mPlacement it sets decides which cells count as valid
 * and which are lit.
 */
#include "battle/input/place_position.h"

#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_cursor.h"
#include "battle/map/logic_map_manager.h"
#include "data/battle/hex/hex_utility.h"
#include "data/character_master.h"
#include "framework/input/input_manager.h"

namespace hexwatch {

void PlacePosition::SetUnit(UnitID unitID) {
  mUnitID = unitID;
  const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(unitID);
  if (!unit) return;
  // Without HillFlag the result is GROUND whatever PlaneFlag says; with both flags it is BOTH.
  mPlacement = !unit->HillFlag ? PLACEMENT::GROUND : unit->PlaneFlag ? PLACEMENT::BOTH : PLACEMENT::HIGH_GROUND;
}

bool PlacePosition::MoveCursorTo(Vec3 point) const {
  const LogicMapManager& map = *LogicMapManager::instance();
  PlaceCursor& cursor = *PlaceCursor::instance();
  const Cell cell = HexUtility::Pos2ColRow(point);
  const bool valid = map.IsMapColRowValid(cell, mPlacement, true);
  cursor.SetCanPlaced(valid);
  valid ? cursor.SetHexColRow(cell) : cursor.HoldAt({point.x, map.GetMapHeight(cell), point.z});
  return valid;
}

void PlacePosition::ShowPlaceableCells() {
  // mShowRange lets the cells be lit once per drag; CheckPlacePositionTouched clears it together
  // with them when the drag ends.
  if (!std::exchange(mShowRange, true)) LogicMapManager::instance()->ShowRangeHexAvailable(mUnitID, mPlacement);
}

bool PlacePosition::CheckPlacePositionTouched(UnitID selID, const InputEventParams& iep, bool& onValidHex) {
  onValidHex = false;
  const TouchInfo phase = iep.TouchInfo();
  if (phase == TouchInfo::None) return false;
  const bool valid = MoveCursorTo(iep.PosStage());
  const bool forced = UnitPanelHolder::Manipulator().IsManipulated();

  if (phase != TouchInfo::Ended && phase != TouchInfo::Canceled) {
    if (forced) PlaceCursor::instance()->SetVisible(true);
    if (!std::exchange(mShowRange, true)) LogicMapManager::instance()->ShowRangeHexAvailable(selID, mPlacement);
    return false;
  }
  // In a tutorial the cells stay lit and mShowRange stays set, and the next touch shows the cursor
  // again.
  if (forced && !valid) {
    PlaceCursor::instance()->SetVisible(false);
    return false;
  }
  LogicMapManager::instance()->ClearRangeHexAvailable();
  mShowRange = false;
  onValidHex = valid;
  return true;
}

}  // namespace hexwatch
