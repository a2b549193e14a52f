#include <gmock/gmock.h>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "scenes/outgame/select_story/ui_select_story.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Stage = UserStoryData::StageStatus;

// Story 1 has four chapters that are open and one that opens in the future; story 2 only has that kind.
class StoryClearRateTest : public CommonTest {
 protected:
  StoryClearRateTest() {
    server.Put("StoryChapterMaster.asset", R"({"story_chapter_data_list": [
        {"StoryCategoryID": 1, "StoryID": 1, "StoryChapterID": 11},
        {"StoryCategoryID": 1, "StoryID": 1, "StoryChapterID": 12},
        {"StoryCategoryID": 1, "StoryID": 1, "StoryChapterID": 13, "open_date": "0000-00-00 00:00:00"},
        {"StoryCategoryID": 1, "StoryID": 1, "StoryChapterID": 14},
        {"StoryCategoryID": 1, "StoryID": 1, "StoryChapterID": 15, "open_date": "2099-01-01 00:00:00"},
        {"StoryCategoryID": 2, "StoryID": 2, "StoryChapterID": 21, "open_date": "2099-01-01 00:00:00"}]})");
    Boot();
    MasterDataManager::LoadStoryChapterMaster();
    Settle();
  }
};

TEST_F(StoryClearRateTest, CountsTheChaptersThatHaveOpenedAndThoseCleared) {
  int rate = -1;
  EXPECT_FALSE(UISelectStory::CheckExistOpenStage(1, 1, rate));  // Nothing is open yet.
  EXPECT_EQ(rate, 0);

  UserDataManager::UpdateStageStatus(11, Stage::STAR1);
  UserDataManager::UpdateStageStatus(12, Stage::OPEN_NEW);
  UserDataManager::UpdateStageStatus(15, Stage::STAR3);  // Not counted while it has not opened.
  EXPECT_TRUE(UISelectStory::CheckExistOpenStage(1, 1, rate));
  EXPECT_EQ(rate, 25);

  UserDataManager::UpdateStageStatus(21, Stage::OPEN);
  EXPECT_FALSE(UISelectStory::CheckExistOpenStage(2, 2, rate));  // Its only chapter opens later: no banner.
  EXPECT_EQ(rate, 0);
}

}  // namespace
}  // namespace hexwatch
