#include "framework/common/hand_over.h"

#include "framework/util/util.h"

namespace hexwatch {

int HandOver::KeepResultData::GetStarNum() const {
  constexpr int kChallengeStars = 4;
  if (IsGameOver) return 0;
  if (Is4StarChallenge) return kChallengeStars;
  return 1 + (IsNoDamage ? 1 : 0) + (IsNoUnitDeath ? 1 : 0);
}

std::vector<UnitID> HandOver::keep_use_unit_id_array() const {
  return Util::IntArrayToUnitIDs(keep_use_character_id_array);
}

void HandOver::set_keep_use_unit_id_array(const std::vector<UnitID>& units) {
  keep_use_character_id_array = Util::UnitIDsToIntArray(units);
}

void HandOver::ClearBattleCompanions() {
  keepSupporterResponse.reset();
  keepSelectSupporter.reset();
  keepGuestPartyData.reset();
}

}  // namespace hexwatch
