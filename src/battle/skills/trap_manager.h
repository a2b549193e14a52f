// Keeps the traps and companion tokens that units have put on the map, one to a cell.
#pragma once

#include "battle/battle_instances.h"
#include "battle/skills/trap_object.h"
#include "data/battle/hex/cell.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitEntity;

class TrapManager : public Component {
 public:
  static TrapManager* instance() { return BattleInstances::TrapManagerI(); }

  // False when the cell is taken or does not suit. `rank` is the companion's.
  bool PutTrap(UnitEntity& owner, Cell colrow, TrapObject::Types type, int rank);
  // The owner leaves. Its companions die with it, unless the battle was won.
  void RemoveOwnTraps(UnitEntity& owner, bool battle_won);
  void RemoveDeadCompanion(UnitEntity& me);
};

}  // namespace hexwatch
