/*
 * Builds each unit's parameters, and those of its alternate form if it has one, and keeps them by
 * unit ID for lookup during the battle.
 */
#include "battle/units/battle_unit_data.h"

#include "data/battle/unit_char_def.h"
#include "data/master/guest_party_master.h"
#include "engine/core/log.h"

namespace hexwatch {

void BattleUnitData::LoadUnitData(UnitID unitID, const UserCharacterData* fr) {
  Keep(UnitParameters(unitID, fr));
  if (UnitCharDef::HasAlternateUnit(unitID)) Keep(UnitParameters(UnitCharDef::GetSpecialUnitID(unitID), fr));
}

void BattleUnitData::LoadUnitDatawithGuestUnit(const GuestUnitData& unitData) {
  Keep(UnitParameters(unitData));
  if (!UnitCharDef::HasAlternateUnit(unitData.UnitId())) return;
  // A copy, so the caller's guest data keeps its own ID.
  GuestUnitData alternate = unitData;
  alternate.SetUnitId(UnitCharDef::GetSpecialUnitID(unitData.UnitId()));
  Keep(UnitParameters(alternate));
}

// Invalid parameters are dropped silently. The first load of a unit wins; loading it again changes
// nothing.
void BattleUnitData::Keep(UnitParameters parameters) {
  if (!parameters.IsValid()) return;
  parameters.SetCursorImage();
  // Copied out first, since the parameters are moved from in the next statement.
  const UnitID id = parameters.UnitId;
  mDictBattleUnitData.try_emplace(id, std::move(parameters));
}

const UnitParameters* BattleUnitData::Unit(UnitID unitID) const {
  const auto found = mDictBattleUnitData.find(unitID);
  if (found != mDictBattleUnitData.end()) return &found->second;
  LOG_ERROR(": failed: Battle Unit Data [{}] not found!", ToString(unitID));
  return nullptr;
}

}  // namespace hexwatch
