/*
 * Tells an item's kind from its id or its category pair, and reads the candidates out of a
 * nomination ticket's parameter.
 */
#include "data/item_kinds.h"

#include "data/master/service_rows.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

struct Category {
  int major;
  int middle;
  ItemKind kind;
};

// The search takes the first match, so a pair of major and middle should stand here only once.
constexpr Category kCategories[] = {
    {0, 0, ItemKind::DailyGift},      {0, 1, ItemKind::FreeGems},         {0, 2, ItemKind::PaidGems},
    {0, 3, ItemKind::Coins},          {0, 4, ItemKind::Affection},        {0, 5, ItemKind::Stamina},
    {0, 6, ItemKind::UnitLevel},      {1, 1, ItemKind::StaminaTonic},     {1, 4, ItemKind::Scrap},
    {1, 6, ItemKind::Unit},           {1, 8, ItemKind::NominationTicket}, {3, 4, ItemKind::Shard},
    {7, 0, ItemKind::HomeBackground},
};

}  // namespace

ItemKind KindOf(const ApiResponseMasterItemData& item) {
  // The id ranges are tested before the categories and so win over them: 30000 to 30004 are
  // presents, and 40000 to 40003 are experience items, whatever category their rows carry.
  if (item.id >= kFirstPresentId && item.id < kFirstPresentId + kPresentCount) return ItemKind::Present;
  if (item.id >= kFirstExpItemId && item.id < kFirstExpItemId + kExpItemCount) return ItemKind::ExpItem;
  for (const Category& category : kCategories) {
    if (category.major == item.major_category && category.middle == item.middle_category) return category.kind;
  }
  return ItemKind::Plain;
}

std::vector<NominationCandidate> ParseNominationCandidates(std::string_view param3) {
  std::vector<NominationCandidate> candidates;
  for (const std::string& entry : Split(param3, ',')) {
    const std::vector<std::string> parts = Split(entry, '_');
    if (const std::optional<int> unit_id = ParseInt(parts.front())) {
      // A missing or unreadable rank counts as 0: "12_2,7" gives unit 12 at promotion 2 and unit 7
      // at promotion 0.
      candidates.push_back({*unit_id, parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0});
    }
  }
  return candidates;
}

}  // namespace hexwatch
