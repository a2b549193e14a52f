#include "scenes/outgame/select_stage/select_stage_rewards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexwatch {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

ApiResponseMasterItemData Item(int id, int major, int middle, int param = 0) {
  ApiResponseMasterItemData item;
  item.id = id;
  item.major_category = major;
  item.middle_category = middle;
  item.param = param;
  return item;
}

// Coins, a unit's item for the units 3002 and 3003, and the shard of 3002; 3003 has none.
const std::vector<ApiResponseMasterItemData> kItems = {Item(3, 0, 3), Item(813002, 1, 6, 3002),
                                                       Item(813003, 1, 6, 3003), Item(93002, 3, 4, 3002)};

ApiResponseBattleEnd Result(std::vector<ApiResponseRewardData> first, std::vector<int> new_units = {}) {
  ApiResponseBattleEnd result;
  result.reward_details.first = std::move(first);
  for (const int unit : new_units) result.new_units.push_back({.unit_id = unit});
  return result;
}

TEST(FirstClearItemsTest, MergesAnItemThatComesTwiceInTheOrderOfItsFirstAppearance) {
  EXPECT_THAT(FirstClearItemsToShow(Result({{3, 100}, {813002, 1}, {3, 50}}), kItems),
              ElementsAre(FieldsAre(3, 150), FieldsAre(93002, 1)));
}

TEST(FirstClearItemsTest, ANewUnitIsLeftToTheUnitOverlayAndAHeldOneBecomesOneShard) {
  // 3002 is new; 3003 was held but has no shard; an unknown item has no row. Two of a held unit give two shards.
  EXPECT_THAT(FirstClearItemsToShow(Result({{813002, 1}, {813003, 1}, {777, 5}}, {3002}), kItems), ElementsAre());
  EXPECT_THAT(FirstClearItemsToShow(Result({{813002, 3}, {813002, 1}}), kItems), ElementsAre(FieldsAre(93002, 2)));
}

}  // namespace
}  // namespace hexwatch
