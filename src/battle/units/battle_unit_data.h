// The parameters of every unit that takes part in this battle, and of their alternate forms. They are fixed before the
// battle starts, so that the field, the cursor and the information panel all show the same numbers.
#pragma once

#include <map>

#include "battle/battle_instances.h"
#include "battle/units/unit_parameters.h"
#include "engine/scene/component.h"

namespace hexwatch {

class BattleUnitData : public Component {
 public:
  static BattleUnitData* instance() { return BattleInstances::BattleUnitDataI(); }

  // `fr` is the supporter's record, or null for a unit of the player's own.
  void LoadUnitData(UnitID unitID, const UserCharacterData* fr);
  void LoadUnitDatawithGuestUnit(const GuestUnitData& unitData);
  void UnloadAllUnitData() { mDictBattleUnitData.clear(); }

  // Logs an error and answers null for a unit that was not loaded.
  const UnitParameters* Unit(UnitID unitID) const;

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  void Keep(UnitParameters parameters);

  std::map<UnitID, UnitParameters> mDictBattleUnitData;
};

}  // namespace hexwatch
