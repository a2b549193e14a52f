// The parties that play certain story stages in place of the player's own. A data asset of the catalogue.
#pragma once

#include <map>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/fields.h"

namespace hexwatch {

struct GuestUnitData {
  int unit_id = 0;
  int lv = 0;
  int promotion_num = 0;
  int limit_break_num = 0;
  int Like = 0;
  std::vector<int> skill_lvs;
  int select_skill_index = 0;
  FIELDS(unit_id, lv, promotion_num, limit_break_num, Like, skill_lvs, select_skill_index)

  UnitID UnitId() const { return static_cast<UnitID>(unit_id); }
  void SetUnitId(UnitID id) { unit_id = static_cast<int>(id); }
};

struct GuestPartyData {
  int guest_party_id = 0;
  std::vector<GuestUnitData> unit_data_array;  // In slot order.
  FIELDS(guest_party_id, unit_data_array)

  std::vector<UnitID> GetIdArray() const;
  std::vector<int> GetPromotionArray() const;
  const GuestUnitData* GetData(UnitID unit_id) const;
};

struct GuestPartyMaster {
  std::map<int, GuestPartyData> data_list;
  FIELDS(data_list)

  const GuestPartyData* GetGuestPartyData(int guest_party_id) const;
};

}  // namespace hexwatch
