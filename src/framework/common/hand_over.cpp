/*
 * Converts the list of units to swipe through between unit ids and the plain numbers it is stored
 * as, and drops the battle companions.
 */
#include "framework/common/hand_over.h"

#include "framework/util/util.h"

namespace hexwatch {

std::vector<UnitID> HandOver::keep_use_unit_id_array() const {
  return Util::IntArrayToUnitIDs(keep_use_character_id_array);
}

void HandOver::set_keep_use_unit_id_array(const std::vector<UnitID>& units) {
  keep_use_character_id_array = Util::UnitIDsToIntArray(units);
}

// Without the guest party, IsEmptyParty goes by the edited parties again.
void HandOver::ClearBattleCompanions() {
  keepSupporterResponse.reset();
  keepSelectSupporter.reset();
  keepGuestPartyData.reset();
}

}  // namespace hexwatch
