// What the item-get effect shows after a chapter that the stage selection finished itself: the first-clear rewards,
// less the units that are new (the unit overlay shows those), with a unit that was already held turned into one of
// its shards. Each item comes once, with its amounts added, in the order of its first appearance. A reward whose item
// has no row, or a held unit without a shard, is logged and left out.
#pragma once

#include <vector>

#include "data/master/service_rows.h"
#include "net/api/responses.h"

namespace hexwatch {

std::vector<ApiResponseRewardData> FirstClearItemsToShow(const ApiResponseBattleEnd& result,
                                                         const std::vector<ApiResponseMasterItemData>& items);

}  // namespace hexwatch
