// The tables that all units grow by, worked out from content/cast/growth.yaml: experience, rank-ups, limit breaks and
// skill levels.
#pragma once

namespace hexwatch {

class Build;

// The id of the item set that takes such a unit to the rank of this promotion number.
constexpr int RankUpSetId(int class_id, int rarity, int promotion) {
  return (promotion + 1) * 100 + class_id * 10 + rarity;
}

void PublishGrowthTables(Build& build);

}  // namespace hexwatch
