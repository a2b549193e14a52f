// The first half of a deployment: the drag from a unit's panel to a cell. It lights the cells where the unit may stand
// and moves the cursor.
#pragma once

#include "battle/battle_instances.h"
#include "battle/units/placement.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class InputEventParams;

class PlacePosition : public Component {
 public:
  static PlacePosition* instance() { return BattleInstances::PlacePositionI(); }

  void SetUnit(UnitID unitID);
  UnitID pUnitId() const { return mUnitID; }
  // True when the drag is over; `onValidHex` then says whether the unit may stand on the cursor's cell. In a tutorial a
  // drop elsewhere does not end the drag.
  bool CheckPlacePositionTouched(UnitID selID, const InputEventParams& iep, bool& onValidHex);
  // Lights the cells where the unit in hand may stand, before it is dragged.
  void ShowPlaceableCells();

 private:
  void OnCreate() override { BattleInstances::Claim(this); }
  // Answers whether the unit may stand there.
  bool MoveCursorTo(Vec3 point) const;

  PLACEMENT mPlacement = PLACEMENT::GROUND;
  UnitID mUnitID = UnitID::None;
  bool mShowRange = false;
};

}  // namespace hexwatch
