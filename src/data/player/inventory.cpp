// UserDataManager: the inventory.
#include <algorithm>

#include "data/master/master_sources.h"
#include "data/master_data_manager.h"
#include "data/player/player_state.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"

namespace hexwatch {
namespace {

// The empty text and the all-zero date are both no date, and so never expire.
std::optional<DateTime> ExpiryOf(const UserInventoryData& entry) { return ParseDate(entry.expiring); }

bool HasExpired(const UserInventoryData& entry) {
  const std::optional<DateTime> expiry = ExpiryOf(entry);
  return expiry && *expiry < ServerTimeUtc();
}

bool IsInCategories(int item_id, const std::vector<int>& categories) {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  return item && std::ranges::find(categories, item->major_category) != categories.end();
}

// The item list shows whole days left, so lots that would read alike are listed as one.
void AddOrMerge(std::vector<UserInventoryData>& list, const UserInventoryData& entry, DateTime now) {
  const auto days_left = [now](const UserInventoryData& lot) -> std::optional<std::chrono::days> {
    const std::optional<DateTime> expiry = ExpiryOf(lot);
    if (!expiry) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::days>(*expiry - now);
  };
  const auto days = days_left(entry);
  const auto alike = std::ranges::find_if(list, [&](const UserInventoryData& listed) {
    return days && listed.item_id == entry.item_id && days_left(listed) == days;
  });
  if (alike != list.end()) {
    alike->amount += entry.amount;
  } else {
    list.push_back(entry);
  }
}

}  // namespace

void UserDataManager::UpdateInventoryData(int item_id, int num, const std::string& expiring) {
  // One spelling of "never", so that the two cannot count one lot twice and screens need test only for the empty text.
  const std::string expiry = expiring == "0000-00-00 00:00:00" ? "" : expiring;
  PlayerState::Instance().InventoryData[item_id][expiry] = {item_id, num, expiry};
}

int UserDataManager::GetInventoryNum(int item_id) {
  const auto* entries = PlayerState::Instance().InventoryData.Find(item_id);
  if (!entries) return 0;
  int total = 0;
  for (const auto& [expiring, entry] : *entries) {
    if (!HasExpired(entry)) total += entry.amount;
  }
  return total;
}

std::optional<std::vector<UserInventoryData>> UserDataManager::GetInventoryPossessionList(
    const std::optional<std::vector<int>>& categories) {
  const auto& inventory = PlayerState::Instance().InventoryData;
  if (inventory.empty()) return std::nullopt;
  const DateTime now = WallClock::UtcNow();
  std::vector<UserInventoryData> list;
  for (const auto& [item_id, entries] : inventory) {
    if (categories && !IsInCategories(item_id, *categories)) continue;
    for (const auto& [expiring, entry] : entries) {
      if (entry.amount > 0 && !HasExpired(entry)) AddOrMerge(list, entry, now);
    }
  }
  return list;
}

}  // namespace hexwatch
