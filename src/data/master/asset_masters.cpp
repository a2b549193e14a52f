// The lookups of the masters that are plain lists and maps. Their texts are in row_texts.cpp, because those need the
// running game and these also serve the server and the builder.
#include <fmt/core.h>

#include "data/master/battle_reward_master.h"
#include "data/master/find_row.h"
#include "data/master/guest_party_master.h"
#include "data/master/reaction_masters.h"
#include "data/master/story_masters.h"
#include "data/master/unit_position_master.h"

namespace hexwatch {

// The pointer leads into the list itself. GetStoryCategoryDataArray may reorder that list, after
// which the same pointer can show another category.
const StoryCategoryData* StoryCategoryMaster::GetStoryCategoryData(int story_category_id) const {
  return FindRow(story_category_data_list, &StoryCategoryData::StoryCategoryID, story_category_id);
}

const std::vector<StoryCategoryData>& StoryCategoryMaster::GetStoryCategoryDataArray() {
  // Sorts the stored list in place on each call, which is why the method is not const. Rows with
  // equal sort numbers keep their order, and the caller gets the live list, not a copy.
  std::ranges::stable_sort(story_category_data_list,
                           [](const auto& a, const auto& b) { return SortNumber_Asc(a, b) < 0; });
  return story_category_data_list;
}

// Negative when a comes first: sort numbers 3 and 5 give -1, equal ones 0.
int StoryCategoryMaster::SortNumber_Asc(const StoryCategoryData& a, const StoryCategoryData& b) {
  return Compare(a.SortNumber, b.SortNumber);
}

const StoryData* StoryMaster::GetStoryData(int story_id) const {
  return FindRow(story_data_list, &StoryData::StoryID, story_id);
}

const StoryFieldData* StoryFieldMaster::GetFieldData(int story_field_id) const {
  return FindRow(field_data_list, &StoryFieldData::StoryFieldID, story_field_id);
}

const StoryChapterData* StoryChapterMaster::GetStoryChapterData(int story_chapter_id) const {
  return FindRow(story_chapter_data_list, &StoryChapterData::StoryChapterID, story_chapter_id);
}

// Has the same length and order as GetPromotionArray, so one index means the same slot in both.
// Duplicates are kept.
std::vector<UnitID> GuestPartyData::GetIdArray() const {
  std::vector<UnitID> ids;
  ids.reserve(unit_data_array.size());
  for (const GuestUnitData& unit : unit_data_array) ids.push_back(unit.UnitId());
  return ids;
}

std::vector<int> GuestPartyData::GetPromotionArray() const {
  std::vector<int> promotions;
  promotions.reserve(unit_data_array.size());
  for (const GuestUnitData& unit : unit_data_array) promotions.push_back(unit.promotion_num);
  return promotions;
}

// If a unit fills two slots, the first one is returned.
const GuestUnitData* GuestPartyData::GetData(UnitID unit_id) const {
  return FindRow(unit_data_array, &GuestUnitData::unit_id, static_cast<int>(unit_id));
}

// Goes by the map's key; the guest_party_id inside the record is not compared.
const GuestPartyData* GuestPartyMaster::GetGuestPartyData(int guest_party_id) const {
  return FindValue(data_list, guest_party_id);
}

std::string UnitPositionMaster::UnitPosition::ToString() const {
  // The position is rounded to two decimals, so 1.5 is shown as 1.50.
  return fmt::format("Pos(({:.2f}, {:.2f})) Scale({})", position.x, position.y, scale);
}

// Looks up the unit, then the rank. A unit without an entry for this rank gives null; no other
// rank is tried.
const UnitPositionMaster::UnitPosition* UnitPositionMaster::Find(const Layout& layout, int unit_id, int rankup_num) {
  const auto* ranks = FindValue(layout, unit_id);
  return ranks ? FindValue(*ranks, rankup_num) : nullptr;
}

const UnitPositionMaster::UnitPosition* UnitPositionMaster::GetUnitPosition(SCENE_TYPE scene_type, int unit_id,
                                                                            int rankup_num) const {
  // The scene picks the layout first, so a position set for one scene is not used in another.
  const Layout* layout = FindValue(position_dic, static_cast<int>(scene_type));
  return layout ? Find(*layout, unit_id, rankup_num) : nullptr;
}

// Several rows may share a reward id, so all matches are copied out in table order. The copies
// outlive ClearRewardData, and an unknown id gives an empty list.
std::vector<BattleRewardData> BattleRewardMaster::GetRewardDataArray(int reward_id) const {
  std::vector<BattleRewardData> rows;
  for (const BattleRewardData& row : reward_data_list) {
    if (row.RewardID == reward_id) rows.push_back(row);
  }
  return rows;
}

const ShopReactionData* ShopReactionMaster::GetData(int situation_id) const {
  return FindRow(data, &ShopReactionData::SituationID, situation_id);
}

}  // namespace hexwatch
