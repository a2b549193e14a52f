// Keeps the traps and companion tokens that units have put on the map, one to a cell, and sets off an armed trap when
// the player taps it.
#pragma once

#include <vector>

#include "battle/battle_instances.h"
#include "battle/skills/trap_object.h"

namespace hexwatch {

class InputEventParams;

class TrapManager : public Component {
 public:
  static TrapManager* instance() { return BattleInstances::TrapManagerI(); }

  static bool IsTypeCompanion(TrapObject::Types type) { return TrapObject::IsCompanionType(type); }
  // The token of a companion unit. For any other unit, an error and NotTrap.
  static TrapObject::Types GetTrapType(UnitID uid);

  // False when the cell is taken or does not suit. `rank` is the companion's.
  bool PutTrap(UnitEntity& owner, Cell colrow, TrapObject::Types type, int rank);
  // Traps in any phase, and tokens.
  int GetMyTrapCount(const UnitEntity& ue) const;
  // Sets off the owner's oldest trap, or drops it when it is not armed yet.
  void RemoveOldTrap(const UnitEntity& owner);
  // The owner leaves. Its companions die with it, unless the battle was won.
  void RemoveOwnTraps(UnitEntity& owner, bool battle_won);
  void RemoveDeadCompanion(UnitEntity& me);

  // The skill registry calls this, ahead of its own records.
  void UpdateSub(float dt);

 private:
  using Traps = std::vector<TrapObject*>;

  void OnCreate() override;
  void Setup();
  void onInput(const InputEventParams& iep);
  TrapObject* Find(auto matches) const;
  void Drop(TrapObject& trap);

  // The oldest first. They are this object's children, and go only through Drop.
  Traps mListCurrentTrap;
};

}  // namespace hexwatch
