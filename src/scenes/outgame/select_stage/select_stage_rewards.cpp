/*
 * Goes through the first-clear rewards in order, looks each up in the item table and gathers the
 * amounts by item id. An item that stands for a unit carries the unit's id in param, which is
 * compared with the new units and, for a held unit, leads to the shard with the same param. Apart
 * from log warnings it works on its arguments alone.
 */
#include "scenes/outgame/select_stage/select_stage_rewards.h"

#include <algorithm>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

constexpr int kUnitItemCategory = 1;
constexpr int kUnitItemKind = 6;
constexpr int kShardCategory = 3;
constexpr int kShardKind = 4;
constexpr int kFirstShardId = 90000;

bool IsUnitItem(const ApiResponseMasterItemData& item) {
  return item.major_category == kUnitItemCategory && item.middle_category == kUnitItemKind;
}

bool IsShardOf(const ApiResponseMasterItemData& item, int unit_id) {
  return item.major_category == kShardCategory && item.middle_category == kShardKind && item.id >= kFirstShardId &&
         item.param == unit_id;
}

}  // namespace

std::vector<ApiResponseRewardData> FirstClearItemsToShow(const ApiResponseBattleEnd& result,
                                                         const std::vector<ApiResponseMasterItemData>& items) {
  std::vector<ApiResponseRewardData> shown;
  const auto add = [&](int item_id, int qty) {
    // An amount joins the entry already there: 2 and later 3 of one item leave a single entry of 5
    // at the first one's place.
    const auto same = std::ranges::find(shown, item_id, &ApiResponseRewardData::item_id);
    if (same != shown.end()) {
      same->qty += qty;
    } else {
      shown.push_back({item_id, qty});
    }
  };
  for (const ApiResponseRewardData& reward : result.reward_details.first) {
    const auto item = std::ranges::find(items, reward.item_id, &ApiResponseMasterItemData::id);
    if (item == items.end()) {
      LOG_WARNING("a reward names the unknown item {}", reward.item_id);
      continue;
    }
    if (!IsUnitItem(*item)) {
      add(reward.item_id, reward.qty);
      continue;
    }
    const int unit_id = item->param;
    if (std::ranges::any_of(result.new_units, [&](const auto& unit) { return unit.unit_id == unit_id; })) continue;
    const auto shard = std::ranges::find_if(items, [&](const auto& row) { return IsShardOf(row, unit_id); });
    if (shard != items.end()) {
      // Counts one shard per reward entry, whatever the entry's qty.
      add(shard->id, 1);
    } else {
      LOG_WARNING("the unit {} has no shard to give in its place", unit_id);
    }
  }
  return shown;
}

}  // namespace hexwatch
