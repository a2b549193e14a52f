#include "scenes/outgame/select_stage/ui_stage_info.h"

#include <gmock/gmock.h>

#include "assets/font_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/common/common_scene.h"
#include "framework/panel/localize_rich_text.h"
#include "scenes/outgame/select_stage/ui_chapter_frame.h"
#include "scenes/shared/item_icon_panel.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Stage = UserStoryData::StageStatus;
using testing::ElementsAre;

// 11 is a battle with normal rewards of two items, any of five and a first clear of one; 12 is only story.
class StageInfoTest : public CommonTest {
 protected:
  StageInfoTest() {
    Shared<ComponentRegistry>().Add<UIStageInfo, UIChapterFrameBase, UIChapterFrameBattle, ItemIconPanel>();
    server.Put("StoryChapterMaster.asset", R"({"story_chapter_data_list": [
        {"StoryChapterID": 11, "ResourceLinkString": "a", "NormalRewardID": 1, "AnyRewardID": 3, "FirstClearRewardID": 2,
         "BeforeBattleScenarioLabel": "before"},
        {"StoryChapterID": 12, "FirstClearRewardID": 2, "BeforeBattleScenarioLabel": "story"}]})");
    server.Put("BattleRewardMaster.asset", R"({"reward_data_list": [
        {"RewardID": 1, "ItemID": 3, "ItemNum": 300}, {"RewardID": 1, "ItemID": 10, "ItemNum": 2},
        {"RewardID": 2, "ItemID": 1, "ItemNum": 50}, {"RewardID": 3, "ItemID": 3, "ItemNum": 1},
        {"RewardID": 3, "ItemID": 10, "ItemNum": 1}, {"RewardID": 3, "ItemID": 11, "ItemNum": 1},
        {"RewardID": 3, "ItemID": 12, "ItemNum": 1}, {"RewardID": 3, "ItemID": 13, "ItemNum": 1}]})");
    // The game's own English fonts, so that texts take the room that they take on screen.
    PutBuilt(FontManager::EN_SANS_ASSET_PATH);
    PutBuilt(FontManager::EN_SERIF_ASSET_PATH);
    Boot();
    FontManager::Instance().LoadFontAsset(UserSettingData::Language::EN);
    MasterDataManager::LoadStoryChapterMaster();
    MasterDataManager::LoadBattleRewardMaster();
    Settle();
    info_ = &Place<UIStageInfo>("{use: select_stage/stage_info}");
    info_->SetUIActionCallListener(Recorder());
  }

  void Open(int chapter, Stage status) {
    UserDataManager::UpdateStageStatus(chapter, status);
    info_->Init(chapter);
    info_->Show();
    actions.clear();
  }

  GameObject& Frame(std::string_view name) const {
    for (const auto& frame : info_->reward_frame_transform_array) {
      if (frame->name() == name) return *frame;
    }
    throw std::runtime_error("no frame");
  }

  std::vector<std::string> Row(int index) const {
    std::vector<std::string> icons;
    for (const auto& icon : info_->RewardIcons()[index]) {
      icons.push_back(std::to_string(icon->GetID()) + "x" + std::to_string(icon->GetNum()) +
                      (icon->get_text->object().IsActive() ? " got" : ""));
    }
    return icons;
  }

  UIStageInfo* info_ = nullptr;
};

TEST_F(StageInfoTest, ABattleShowsEveryRowAndMarksTheFirstClearOnceWon) {
  Open(11, Stage::OPEN);
  EXPECT_THAT(Row(0), ElementsAre("3x300", "10x2"));
  EXPECT_THAT(Row(5), ElementsAre("1x50"));
  EXPECT_EQ(info_->reward_scroll_rect_array[1]->content->transform().SizeDelta(), Vec2(0, 0));
  EXPECT_EQ(Frame("FirstNormalRewardFrame").transform().AnchoredPosition(), Vec2(260, -710));
  EXPECT_TRUE(Frame("RareRewardFrame").IsActive());
  EXPECT_TRUE(info_->proceed_button->object().IsActive() == false && info_->sortie_button->object().IsActive());
  EXPECT_TRUE(info_->auto_toggle_disabled_mask->IsActive());

  Open(11, Stage::STAR1);
  EXPECT_THAT(Row(5), ElementsAre("1x50 got"));
  EXPECT_FALSE(info_->auto_toggle_disabled_mask->IsActive());
  info_->auto_toggle->SetOn(true);
  Click("SortieButton");
  EXPECT_THAT(actions, ElementsAre("Sortie"));
}

// The sizes that the rows are given must outlast the layout pass at the end of the step.
TEST_F(StageInfoTest, ARewardRowIsAsWideAsItsIconsPackedButNoNarrowerThanItsView) {
  Open(11, Stage::OPEN);
  Step(2);
  const auto content = [&](int row) { return info_->reward_scroll_rect_array[row]->content->transform().Size(); };
  const auto least = [&](int row) {
    return info_->reward_scroll_rect_array[row]->object().parent()->transform().Size().x;
  };
  EXPECT_EQ(content(1), Vec2(0, 0));  // No rare finds.
  EXPECT_EQ(content(0).x, std::max(least(0), 2 * 100 + 8 + 4 + 4.0f));
  EXPECT_EQ(content(2).x, std::max(least(2), 5 * 100 + 4 * 8 + 4 + 4.0f));
  EXPECT_GT(content(2).x, least(2));  // Five icons need more than the view.
  EXPECT_EQ(content(0).y, content(2).y);
}

// The first-time rewards read in the order of their stars, and the mark of one that was won lies in a band across
// the top third of its icon, clear of its count, so that the item and how many stay in sight.
TEST_F(StageInfoTest, FirstTimeRewardsGoByStarsAndTheirMarkLeavesIconAndCountInSight) {
  Open(11, Stage::STAR3);
  Step();
  const Rect three = *ScreenRectOf(Frame("FirstStar3RewardFrame"));
  const Rect four = *ScreenRectOf(Frame("FirstStar4RewardFrame"));
  EXPECT_TRUE(three.max.y > four.max.y || (three.max.y == four.max.y && three.max.x < four.min.x))
      << "the three-star row comes after the four-star one";

  ASSERT_THAT(Row(5), ElementsAre("1x50 got"));
  const ItemIconPanel& icon = *info_->RewardIcons()[5].front();
  const Rect tile = *ScreenRectOf(icon.object());
  const Rect mark = *ScreenRectOf(icon.get_text->object());
  const Rect count = *ScreenRectOf(*icon.num_frame_obj);
  EXPECT_GE(mark.min.y, tile.max.y - tile.Height() / 3);
  EXPECT_TRUE(mark.Intersection(count).IsEmpty());
  ASSERT_TRUE(icon.get_mark_object);
  EXPECT_TRUE(icon.get_mark_object->IsActive());
}

// A chapter's row, here at the head of the panel, gives a long title nearly its full size with room to spare before
// the stamina cost, and the cost and the level their own places.
TEST_F(StageInfoTest, AChaptersLongTitleKeepsItsSizeAndClearOfTheCost) {
  Open(11, Stage::OPEN);
  UIChapterFrameBattle& row = static_cast<UIChapterFrameBattle&>(*info_->ui_chapter_frame);
  row.SetTitle("Where the Roads Meet");
  row.SetUseStamina(12);
  Step();
  EXPECT_GE(row.title_text->ShownSize(), 26) << "of 32, shrunk to fit";
  const Rect title = *ScreenRectOf(row.title_text->object());
  const Rect icon = *ScreenRectOf(*row.object().Find("StaminaIcon"));
  const Rect cost = *ScreenRectOf(row.use_stamina_value_text->object());
  const Rect level = *ScreenRectOf(row.recommended_level_value_text->object());
  EXPECT_GE(icon.min.x - title.max.x, 24);
  EXPECT_LE(icon.max.x, cost.min.x);
  EXPECT_LT(cost.max.x, level.min.x);
  EXPECT_FALSE(row.use_stamina_value_text->Overflows());
}

TEST_F(StageInfoTest, AStoryLeavesTheFirstClearAloneAndOnlyProceeds) {
  Open(12, Stage::OPEN);
  EXPECT_EQ(Frame("FirstNormalRewardFrame").transform().AnchoredPosition(), Vec2(260, -350));
  EXPECT_FALSE(Frame("NormalRewardFrame").IsActive());
  EXPECT_TRUE(info_->proceed_button->object().IsActive());
  EXPECT_FALSE(info_->sortie_button->object().IsActive());
  EXPECT_FALSE(info_->map_info_button->IsInteractable() || info_->star_4_challenge_toggle->IsInteractable());
  EXPECT_TRUE(info_->scenario1_button->IsInteractable());

  // A toggle that cannot be used counts as off, whatever it shows.
  info_->auto_toggle->SetOn(true);
  info_->SetUIActionCallListener({this, [this](UIBase&, std::string_view action, const Params& params) {
                                    actions.push_back(std::string(action) + " " + params.Get("AUTO") + " " +
                                                      params.Get("STAR4"));
                                  }});
  Click("ProceedButton");
  EXPECT_THAT(actions, ElementsAre("Sortie false false"));
}

}  // namespace
}  // namespace hexwatch
