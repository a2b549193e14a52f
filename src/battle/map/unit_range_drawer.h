// Turns a unit's range masks and facing into cells of the map, and shows them. Directions count from 0, toward +x, in
// steps of 60 degrees clockwise. A range may repeat cells and reach off the map.
#pragma once

#include "battle/battle_instances.h"
#include "battle/units/unit_range.h"
#include "data/battle/hex/cell.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitRangeDrawer : public Component {
 public:
  static UnitRangeDrawer* instance() { return BattleInstances::UnitRangeDrawerI(); }

  static RangeOffsets GetRangeList(UnitID uid, int rankupNum);
  static CellList CreateRange(Cell colrow, int dirID, const RangeOffsets& range);
  static Cell GetRangeHexPos(Cell colrowBase, Cell colrowOffset, int dirID);

  // Shows this range in place of every other overlay, and answers it.
  static CellList DrawRange(UnitID unitID, int rankupNum, Cell colrow, int dirID);
  // These add to what is shown.
  static void ShowRangeHex(UNIT_CLASS uid, CellSpan range);
  static void DrawRangeAttacker(CellSpan range);
  static void DrawRangeHealer(CellSpan range);

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }
};

}  // namespace hexwatch
