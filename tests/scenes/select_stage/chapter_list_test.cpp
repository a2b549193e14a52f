#include "scenes/outgame/select_stage/ui_chapter_list.h"

#include <gmock/gmock.h>

#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "framework/panel/localize_rich_text.h"
#include "scenes/outgame/select_stage/ui_chapter_frame.h"
#include "scenes/outgame/select_stage/ui_stage_object.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Stage = UserStoryData::StageStatus;
using testing::ElementsAre;

// In field 5: 11 is a battle with a four-star challenge and a reward of each kind, 12 is only story, 13 is closed and
// 14 opens in the future. 15 is in another field.
class ChapterListTest : public CommonTest {
 protected:
  ChapterListTest() {
    Shared<ComponentRegistry>().Add<UIChapterList, UIChapterFrameBase, UIChapterFrameBattle, UIStageObject>();
    server.Put("StoryChapterMaster.asset", R"({"story_chapter_data_list": [
        {"StoryFieldID": 5, "StoryChapterID": 11, "SortNo": 1, "ResourceLinkString": "a",
         "Star4ResourceLinkString": "a", "NeedStamina": -8, "RecommendedLevel": 12, "FirstClearRewardID": 1,
         "FirstStar3ClearRewardID": 2, "FirstStar4ClearRewardID": 3, "NormalRewardID": 4, "AnyRewardID": 1,
         "ClearBattleScenarioLabel": "after", "BeforeBattleScenarioLabel": "before"},
        {"StoryFieldID": 5, "StoryChapterID": 12, "SortNo": 2, "BeforeBattleScenarioLabel": "story"},
        {"StoryFieldID": 5, "StoryChapterID": 13, "SortNo": 3, "ResourceLinkString": "a"},
        {"StoryFieldID": 5, "StoryChapterID": 14, "SortNo": 4, "ResourceLinkString": "a",
         "open_date": "2099-01-01 00:00:00"},
        {"StoryFieldID": 6, "StoryChapterID": 15, "SortNo": 5, "ResourceLinkString": "a"}]})");
    server.Put("BattleRewardMaster.asset", R"({"reward_data_list": [
        {"RewardID": 1, "ItemID": 101}, {"RewardID": 1, "ItemID": 102}, {"RewardID": 2, "ItemID": 201},
        {"RewardID": 3, "ItemID": 301}, {"RewardID": 4, "ItemID": 401}, {"RewardID": 4, "ItemID": 101}]})");
    Boot();
    MasterDataManager::LoadStoryChapterMaster();
    MasterDataManager::LoadBattleRewardMaster();
    Settle();
    Common().keepStoryData.use_story_chapter_data_array = MasterDataManager::GetStoryChapterDataArray();
    for (const int chapter : {12, 14, 15}) UserDataManager::UpdateStageStatus(chapter, Stage::OPEN);
    list_ = &Place<UIChapterList>("{use: select_stage/chapter_list}");
    list_->SetUIActionCallListener(Recorder("ChapterID"));
  }

  void Open(Stage battle_status) {
    UserDataManager::UpdateStageStatus(11, battle_status);
    list_->Init(5, 11);
    list_->Show();
  }

  std::vector<int> RowIds() const {
    std::vector<int> ids;
    for (const auto& row : list_->Rows()) ids.push_back(row->GetChapterID());
    return ids;
  }

  // The stars of a row as they look: '*' lit, '.' dim, '4' the four-star mark, '-' nothing.
  std::string Stars(int row) const {
    const UIChapterFrameBase& frame = *list_->Rows()[row];
    std::string stars;
    for (int k = 0; k < UIChapterFrameBase::kStarSlots; ++k) {
      const Image& star = *frame.star_active_images[k];
      if (frame.star_images[k]->object().IsActive()) {
        stars += '4';
      } else if (!star.object().IsActive()) {
        stars += '-';
      } else {
        stars += star.GetColor() == frame.lit_star_color ? '*' : '.';
      }
    }
    return stars;
  }

  std::vector<std::string> Rewards() const {
    std::vector<std::string> rewards;
    for (const auto& icon : list_->RewardIcons()) {
      const bool labelled = icon.label_obj && icon.label_obj->IsActive();
      rewards.push_back(std::to_string(icon.item_id) + (labelled ? ":" + icon.localize_label_text->Text() : ""));
    }
    return rewards;
  }

  // Shown and usable, shown, or hidden.
  static std::string Usable(const Button& button) {
    if (!button.object().IsActive()) return "hidden";
    return button.IsInteractable() ? "usable" : "shown";
  }

  UIChapterList* list_ = nullptr;
};

TEST_F(ChapterListTest, ListsOpenChaptersOfTheFieldLargerSortFirst) {
  Open(Stage::OPEN_NEW);
  EXPECT_THAT(RowIds(), ElementsAre(12, 11));
  EXPECT_EQ(Stars(1), "....");  // With a four-star challenge, the fourth slot is there.
  EXPECT_EQ(Stars(0), "...-");  // Only story: three slots.
  EXPECT_TRUE(list_->Rows()[1]->new_image->IsActive());
  EXPECT_EQ(static_cast<UIChapterFrameBattle&>(*list_->Rows()[1]).use_stamina_value_text->Text(), "8");

  for (const auto& row : list_->Rows()) {
    Step();
    Tap(ScreenRectOf(row->object()).value().Center());
    ASSERT_TRUE(StepUntil([] { return !UIBase::IsClickLocked(); }));
  }
  EXPECT_THAT(actions, ElementsAre("SelectEpisode:12", "SelectChapter:11"));
}

TEST_F(ChapterListTest, TheInformationOffersWhatTheStarsAllow) {
  struct Case {
    Stage status;
    std::string stars, episode2, star4, skip;
    std::vector<std::string> rewards;
  };
  const Case cases[] = {
      {Stage::OPEN,
       "....",
       "shown",
       "shown",
       "hidden",
       {"101:First", "102:First", "201:1st ★3", "301:1st ★4", "101", "102", "401"}},
      {Stage::STAR2, "**..", "usable", "shown", "hidden", {"201:1st ★3", "301:1st ★4", "101", "102", "401"}},
      {Stage::STAR3, "***.", "usable", "usable", "shown", {"301:1st ★4", "101", "102", "401"}},
      {Stage::STAR4, "***4", "usable", "usable", "shown", {"101", "102", "401"}},
  };
  for (const Case& c : cases) {
    Open(c.status);
    SCOPED_TRACE(static_cast<int>(c.status));
    EXPECT_EQ(Stars(1), c.stars);
    EXPECT_EQ(Usable(*list_->episode_buttons[1]), c.episode2);
    EXPECT_EQ(Usable(*list_->star_4_challenge_button), c.star4);
    EXPECT_EQ(Usable(*list_->skip_button), c.skip);  // With no ticket it cannot be used.
    EXPECT_EQ(list_->skip_disable_button->IsActive(), c.skip == "hidden");
    EXPECT_EQ(Rewards(), c.rewards);
  }

  UserDataManager::UpdateInventoryData(MasterConstants::SKIP_TICKET_ID, 2);
  list_->ShowInfoPanel(11);
  EXPECT_EQ(Usable(*list_->skip_button), "usable");
  EXPECT_EQ(list_->skip_button_text->Text(), "Skip (2 left)");
}

// A stage's picture holds its board in the middle of its width, as high as 0.575 of that width at most, with ground
// above and below: shown across its whole width, the board fills the frame from top to bottom without losing a row
// when the frame is between 1.45 and 1.75 times as wide as high. A 16:9 or wider screen gives the map that shape
// beside the information, and from 4:3 on the map takes the panel's width with the information under it; the 16:10
// shape between shows ground above and below the board. At every shape the map, the information and the rewards keep
// apart.
TEST_F(ChapterListTest, TheMapsBoardFillsItsFrameAndTheInformationKeepsClearOfIt) {
  Open(Stage::OPEN);
  struct Shape {
    Vec2 pixels;
    bool board_fills;
  };
  for (const auto& [pixels, board_fills] :
       {Shape{{1920, 1080}, true}, Shape{{2400, 1080}, true}, Shape{{1440, 1080}, true}, Shape{{1024, 768}, true},
        Shape{{1680, 1050}, false}, Shape{{1920, 1080}, true}}) {
    Screen::SetSize(pixels);
    Step();
    const std::string shape = fmt::format("{} x {}", pixels.x, pixels.y);
    const Rect map = ScreenRectOf(*FindShown("MapPicture")).value();
    if (board_fills) {
      EXPECT_GE(map.Width() / map.Height(), 1.45f) << shape;
      EXPECT_LE(map.Width() / map.Height(), 1.75f) << shape;
    }
    const char* parts[] = {"MapFrame", "InfoHeading", "DescriptionBox", "Rewards"};
    for (std::size_t one = 0; one < std::size(parts); ++one) {
      for (std::size_t other = one + 1; other < std::size(parts); ++other) {
        const Rect a = ScreenRectOf(*FindShown(parts[one])).value();
        const Rect b = ScreenRectOf(*FindShown(parts[other])).value();
        EXPECT_TRUE(a.Intersection(b).IsEmpty()) << parts[one] << " and " << parts[other] << " overlap at " << shape;
      }
    }
  }
}

}  // namespace
}  // namespace hexwatch
