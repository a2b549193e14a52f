// The chance of each unit in a gacha pool. The draw and the rate page both start from this one list, so the page cannot
// say anything but what the draw does.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "server/content/masters.h"

namespace hexwatch::server {

// What a banner's `ratio_url` begins with in the tables; the pool's name follows.
inline constexpr std::string_view kRatePagePath = "rates/";

struct UnitOdds {
  int unit_id = 0;
  int rarity = 0;
  bool featured = false;
  double chance = 0;  // All of a pool's add up to 1.
};

// Rarest first, and within a rarity the featured units first. Empty when the pool has no unit at all.
std::vector<UnitOdds> OddsOf(const GachaPool& pool, const Masters& masters);

// `odds` must not be empty.
int DrawUnit(const std::vector<UnitOdds>& odds, RandomSource& random);

// The pool that paying with this item draws from on this banner, or null.
const GachaPool* FindPool(const Masters& masters, const ApiResponseMasterGachaHousingData& banner, int paid_item_id);

}  // namespace hexwatch::server
