/*
 * Converts a party's saved list of plain ids to and from UnitID, keeping slot order and length, so
 * an empty list stays empty.
 */
#include "data/player/records.h"

namespace hexwatch {

std::vector<UnitID> UserPartyData::UnitList() const {
  std::vector<UnitID> units;
  units.reserve(character_list.size());
  for (const int id : character_list) units.push_back(static_cast<UnitID>(id));
  return units;
}

void UserPartyData::SetUnitList(const std::vector<UnitID>& units) {
  character_list.clear();
  for (const UnitID id : units) character_list.push_back(static_cast<int>(id));
}

}  // namespace hexwatch
