/*
 * Feeds the table steps small CSV and YAML tables and checks that ids which point to other tables,
 * items, units or texts lead somewhere. BuildStory writes a whole story world around one variable
 * chapter, so that a test can break a single field at a time. The other tests cover the player
 * levels and the server's tables.
 */
#include "builder/server_files.h"
#include "builder/tables/table_steps.h"
#include "builder/text/text_tables.h"
#include "builder_test.h"
#include "data/master/player_level_table.h"
#include "data/master/story_masters.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class TablesTest : public BuilderTest {
 protected:
  // A main story of one field with the tutorial's chapter, and one more chapter with these fields.
  std::vector<std::string> BuildStory(const std::string& second_chapter) {
    Source("tables/battle_rewards.yaml", "- {RewardID: 1, ItemID: 3, ItemNum: 1, Rate: 100}");
    Source("tables/guest_parties.yaml",
           "- {guest_party_id: 1, unit_data_array: [{unit_id: 1, lv: 1, skill_lvs: [1, 1, 1]}]}");
    Source("tables/story_categories.yaml", "- {StoryCategoryID: 1}");
    Source("tables/stories.yaml", "- {StoryCategoryID: 1, StoryID: 100}");
    Source("tables/story_fields.yaml", "- {StoryCategoryID: 1, StoryID: 100, StoryFieldID: 5}");
    Source("tables/story_chapters.yaml",
           "- {StoryCategoryID: 1, StoryID: 100, StoryFieldID: 5, StoryChapterID: 1001001, GuestPartyID: 1}\n"
           "- {StoryCategoryID: 1, StoryID: 100, StoryChapterID: 2, " +
               second_chapter + "}");
    Source("text/story/names.yaml", "10000: x");
    Source("text/story_field/names.yaml", "500: x");
    // A text's number is the id times 100 plus a small offset, so chapter 2 has 200 to 202. There
    // is no 203 on purpose: a chapter with a Star4ResourceLinkString needs it, and one case below
    // relies on the gap.
    Source("text/story_chapter/names.yaml", "{100100100: x, 100100101: x, 100100102: x, 200: x, 201: x, 202: x}");
    // Declares what other steps would supply. It may run last, since references are judged after
    // the steps.
    const auto rest = [](Build& build) {
      build.Declare("item", 3, {});
      build.Declare("unit", 1, {});
      build.Declare("stage", "hard", {});
      build.Texts().Publish(build);
    };
    return Run({ReadTexts, BuildStoryTables, rest});
  }
};

TEST_F(TablesTest, PlayerLevelsAscendFromLevelOneAtZero) {
  Source("tables/player_levels.csv", "Level,TotalExp,Stamina\n1,0,60\n2,50,62\n");
  ASSERT_THAT(Run({BuildPlayerLevels}), ElementsAre());
  EXPECT_EQ(FromJsonText<UserExpStaminaMaster>(Download("UserExpStaminaMaster.asset"))->GetStamina(2), 62);

  Source("tables/player_levels.csv", "Level,TotalExp,Stamina\n1,10,60\n2,10,62\n4,90,64\n");
  EXPECT_THAT(Run({BuildPlayerLevels}),
              ElementsAre(HasSubstr("csv:2: level 1 must begin at 0"), HasSubstr("csv:3: a level must begin after"),
                          HasSubstr("csv:4: levels must count up")));
}

TEST_F(TablesTest, AChapterMustBeReachableAndNameOnlyWhatExists) {
  // The second chapter opens when the first, 1001001, is cleared, and its reward 1 exists in
  // battle_rewards.yaml.
  ASSERT_THAT(BuildStory("StoryFieldID: 5, ClearOpenStageID: 1001001, RareRewardID: 1"), ElementsAre());
  EXPECT_EQ(
      FromJsonText<StoryChapterMaster>(Download("StoryChapterMaster.asset"))->GetStoryChapterData(2)->RareRewardID, 1);

  // Each case must give exactly one problem. A chapter whose ClearOpenStageID is its own id, 2,
  // waits for itself and can never open, which is a different fault from 77, an id that no chapter
  // has.
  for (const auto& [fields, problem] : {std::pair("StoryFieldID: 6", "no such field"),
                                        {"StoryFieldID: 5, ClearOpenStageID: 2", "can never open"},
                                        {"StoryFieldID: 5, ClearOpenStageID: 77", "77"},
                                        {"StoryFieldID: 5, FirstClearRewardID: 9", "reward"},
                                        {"StoryFieldID: 5, GuestPartyID: 2", "guest party"},
                                        {"StoryFieldID: 5, ResourceLinkString: nowhere", "nowhere"},
                                        {"StoryFieldID: 5, Star4ResourceLinkString: hard", "203"}}) {
    EXPECT_THAT(BuildStory(fields), ElementsAre(AllOf(HasSubstr("story_chapters.yaml:2"), HasSubstr(problem))));
  }
}

TEST_F(TablesTest, TheServersTablesNameOnlyItemsAndUnitsThatExist) {
  Source("server/giveaways.yaml",
         "- {item_id: 3, num: 10}\n"
         "- {necessary_item_id: 8, rank_item_id: 99}\n"
         "- supporter: {unit_id: 2, level: 5}\n");
  const auto known = [](Build& build) {
    build.Declare("item", 3, {});
    build.Declare("unit", 1, {});
  };
  EXPECT_THAT(Run({known, BuildServerFiles}), ElementsAre(AllOf(HasSubstr("giveaways.yaml:2"), HasSubstr("8")),
                                                          AllOf(HasSubstr("giveaways.yaml:3"), HasSubstr("2"))));
  // The table is still published when some of its ids are unknown.
  EXPECT_TRUE(Output("masters/giveaways.json"));
}

}  // namespace
}  // namespace hexwatch
