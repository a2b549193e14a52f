/*
 * Shows the battle result panel for made-up battles and reads back what a player would see: reward
 * rows, stars, level texts and the actions that taps send. The fixture serves its master data
 * before it boots and loads them, and settles before it places the panel, which looks up levels
 * and chapters there. Show then hands over the chapter, the result and a server response together,
 * and may be called again on the same panel. The last tests leave the battle aside and check the
 * placing of a unit's picture and the layout of a single reward row.
 */
#include "battle/components.h"
#include "battle/result/ui_battle_result.h"
#include "battle/result/ui_pack_item.h"
#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "net/api/responses.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

// The result panel of the game's own layout, over three player levels and two chapters.
class BattleResultTest : public CommonTest {
 protected:
  BattleResultTest() {
    // TotalExp is the sum at which a level begins: 0 to 99 is level 1, 100 to 399 level 2, and
    // from 400 on the player is at level 3, the last.
    server.Put(MasterConstants::USER_EXP_STAMINA_MASTER_ASSET_PATH, R"({"data": {
        "1": {"TotalExp": 0}, "2": {"TotalExp": 100}, "3": {"TotalExp": 400}}})");
    server.Put(MasterConstants::STORY_CHAPTER_MASTER_ASSET_PATH, R"({"story_chapter_data_list": [
        {"StoryChapterID": 11, "NeedStamina": 1, "RewardUserExp": 150},
        {"StoryChapterID": 12, "NeedStamina": 10, "RewardUserExp": 500}]})");
    RegisterBattleComponents(Shared<ComponentRegistry>());
    Boot();
    MasterDataManager::LoadUserLevelStaminaMaster();
    MasterDataManager::LoadStoryChapterMaster();
    Settle();
    panel = &Place<UIBattleResult>("{use: battle/result_panel}");
    panel->SetUIActionCallListener(Recorder());
  }

  // The experience won is not passed in: it comes from the chapter's RewardUserExp, 150 for
  // chapter 11 and 500 for chapter 12. The victory flag is derived from the result, so the two
  // cannot contradict each other. The challenge flag goes into the kept chapter data and is
  // separate from the star of the same name in the result.
  void Show(int chapter_id, std::int64_t before_exp, HandOver::KeepResultData result,
            const ApiResponseReward& rewards = {}, bool challenge = false) {
    Common().keepData.SelectedChapterData = *MasterDataManager::GetStoryChapterData(chapter_id);
    Common().keepData.Is4StarChallenge = challenge;
    Common().keepResultData = result;
    ApiResponseBattleEnd response;
    response.quest.chapter_id = chapter_id;
    response.reward_details = rewards;
    panel->Init(before_exp, UnitID{1}, !result.IsGameOver, response);
    panel->Show();
    Settle();
  }

  // Each shown row as its caption and the counts of its entries.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    // A hidden list counts as no rows, whatever its content still holds from an earlier Show.
    if (!FindShown("Rewards")) return rows;
    for (UIPackItem* row : panel->items_scroll_rect->content->GetComponentsInChildren<UIPackItem>()) {
      std::string entries;
      for (GameObject* entry : row->Entries())
        entries += " " + entry->FindChild("Num")->GetComponent<RichText>()->Text();
      rows.push_back(row->info_text->Text() + ":" + entries);
    }
    return rows;
  }

  // Compares with the panel's own colour for a won star, so the count holds whatever gold the
  // layout uses.
  int GoldStars() const {
    int gold = 0;
    for (Image* star : panel->normal_star_image_array) gold += star->GetColor() == panel->won_star_color;
    return gold;
  }

  UIBattleResult* panel = nullptr;
};

TEST_F(BattleResultTest, ADefeatListsTheStaminaKeptOrNothing) {
  Show(12, 0, {.IsGameOver = true});
  EXPECT_THAT(actions, testing::ElementsAre("GameOver"));
  // Chapter 12 costs 10 stamina and a defeat gives back all but one, 10 - 1 = 9.
  EXPECT_THAT(Rows(), testing::ElementsAre(testing::EndsWith(": 9")));
  EXPECT_FALSE(FindShown("NoRewards"));
  EXPECT_EQ(GoldStars(), 0);
  EXPECT_FALSE(FindShown("Bonds"));

  // Chapter 11 costs 1, so 1 - 1 = 0 is kept and the note about missing rewards takes the place of
  // the list.
  Show(11, 0, {.IsGameOver = true});
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(FindShown("Rewards"));
  EXPECT_TRUE(FindShown("NoRewards"));
}

TEST_F(BattleResultTest, AWinListsItsRewardsInOrderAndColoursItsStars) {
  ApiResponseReward rewards;
  // Entries with a quantity of 0 are left out, and a list with nothing else, such as s2 below,
  // gets no row. That leaves two of the three lists, with the first clear ahead of the normal
  // rewards although it is filled in later.
  rewards.normal = {{.item_id = 3, .qty = 300}, {.item_id = 40000, .qty = 0}};
  rewards.first = {{.item_id = 1, .qty = 8}, {.item_id = 3, .qty = 2000}};
  rewards.s2 = {{.item_id = 20, .qty = 0}};
  Show(11, 0, {.IsNoDamage = true}, rewards);
  EXPECT_EQ(GoldStars(), 2);
  EXPECT_TRUE(FindShown("Stars"));
  EXPECT_FALSE(FindShown("Challenge"));
  EXPECT_FALSE(FindShown("NoRewards"));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_THAT(Rows()[0], testing::EndsWith(": 8 2000"));
  EXPECT_THAT(Rows()[1], testing::EndsWith(": 300"));

  // The chapter's challenge mode swaps the row of stars for the challenge display.
  Show(11, 0, {.Is4StarChallenge = true}, rewards, true);
  EXPECT_FALSE(FindShown("Stars"));
  EXPECT_TRUE(FindShown("Challenge"));
}

// The lists flow side by side, so that the first battle's four short lists and a first clear of five entries show
// whole, icons, counts and names, inside the list's view at every shape of screen.
TEST_F(BattleResultTest, ShortListsShareALineAndFiveEntriesFitItsWidth) {
  ApiResponseReward tutorial;
  tutorial.first = {{.item_id = 1, .qty = 40}};
  tutorial.normal = {{.item_id = 3, .qty = 300}};
  tutorial.rare = {{.item_id = 93002, .qty = 1}};
  tutorial.anyone = {{.item_id = 40000, .qty = 1}};
  ApiResponseReward campaign;
  campaign.first = {{.item_id = 1, .qty = 8},
                    {.item_id = 3, .qty = 9750},
                    {.item_id = 40001, .qty = 5},
                    {.item_id = 40000, .qty = 3},
                    {.item_id = 40002, .qty = 1}};
  campaign.normal = {{.item_id = 3, .qty = 400}, {.item_id = 40000, .qty = 1}};
  for (const Vec2& pixels : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1680, 1050), Vec2(1440, 1080)}) {
    Screen::SetSize(pixels);
    // The number is the count of rows to expect: the tutorial fills four lists with one entry
    // each, the campaign two lists with five and two entries.
    for (const auto& [name, rewards, lists] : {std::tuple{"tutorial", tutorial, 4}, {"campaign", campaign, 2}}) {
      Show(11, 0, {}, rewards);
      Step();
      const std::string shape = fmt::format("{} at {} x {}", name, pixels.x, pixels.y);
      ASSERT_EQ(Rows().size(), static_cast<std::size_t>(lists)) << shape;
      const Rect view = *ScreenRectOf(*FindShown("Rewards/Viewport"));
      for (UIPackItem* row : panel->items_scroll_rect->content->GetComponentsInChildren<UIPackItem>()) {
        for (GameObject* entry : row->Entries()) {
          // The count and the name panel are measured on their own, since a child may reach beyond
          // the rectangle of its entry.
          for (const GameObject* part : {entry, entry->FindChild("Num"), entry->FindChild("NamePanel")}) {
            const Rect rect = *ScreenRectOf(*part);
            EXPECT_TRUE(rect.min.x >= view.min.x && rect.min.y >= view.min.y && rect.max.x <= view.max.x &&
                        rect.max.y <= view.max.y)
                << part->name() << " of " << row->info_text->Text() << " lies outside the view, " << shape;
          }
        }
      }
    }
  }
}

TEST_F(BattleResultTest, TheCountUpMarksTheRiseOfALevelAndATapEndsIt) {
  // The count runs from 90 to 90 + 150 = 240 and so passes the start of level 2 at 100. At first
  // the level is still 1 and its text white.
  Show(11, 90, {});
  EXPECT_THAT(actions, testing::ElementsAre("Win"));
  actions.clear();
  EXPECT_EQ(TextOf("Level"), "1");
  EXPECT_EQ(TextOf("Next"), "100");
  EXPECT_EQ(panel->lv_text->GetColor(), Color::White());

  // The count-up follows the wall clock, so one step after moving it is enough: 90 + 75 = 165.
  WallClock::SetVirtual(WallClock::UtcNow() + std::chrono::milliseconds(1500));  // half of 150 is past the level at 100
  Step();
  EXPECT_EQ(TextOf("Level"), "2");
  EXPECT_EQ(TextOf("Exp"), "165");
  // Full red, whatever the palette has near it.
  for (RichText* text : std::array<RichText*, 3>{panel->lv_text, panel->exp_text_array[0], panel->exp_text_array[1]})
    EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 1}));

  // A tap during the count-up jumps to its end, 240, and sends nothing. The next tap is the one
  // that counts as leaving.
  Click("BG");
  EXPECT_EQ(TextOf("Exp"), "240");
  EXPECT_TRUE(actions.empty()) << "the first tap only ends the count-up";
  Click("BG");
  EXPECT_THAT(actions, testing::ElementsAre("BGTap"));

  // 350 + 500 = 850 lies beyond the 400 of the last level, so there is no next threshold to show.
  Show(12, 350, {});
  panel->EndExpAnimation();
  EXPECT_EQ(TextOf("Level"), "3");
  EXPECT_EQ(TextOf("Exp"), "850");
  EXPECT_EQ(TextOf("Next"), "-1") << "beyond the last level";
}

TEST_F(BattleResultTest, AUnitWithoutAPlacementRowStandsAtTheDefaultAndKeepsItsDepth) {
  Transform& picture = panel->character_image->transform();
  // The depth of 2 differs from the default scale of 0.69, so it would give away a change to the
  // third axis.
  picture.SetScale({1, 1, 2});
  panel->SetCharacterPositionScale(UnitID{1}, 0);
  EXPECT_EQ(picture.AnchoredPosition(), Vec2(512, 512));
  EXPECT_EQ(picture.Scale(), Vec3(0.69f, 0.69f, 2));
}

TEST_F(BattleResultTest, EntriesStandSideBySide) {
  auto& row = Place<UIPackItem>(R"(
name: Row
size: [0, 100]
UIPackItem: {template_item_obj: Entry, items_rt: Items, info_text: Caption}
children:
  - {name: Caption, RichText: {text: kept}}
  - name: Items
    anchor: fill
    children:
      - name: Entry
        anchor: [0, 0]
        size: [100, 100]
        Image: {}
        children: [{name: NamePanel, children: [{name: Name, RichText: {}}]}, {name: Num, RichText: {}}]
)");
  UIPackItem::PackItemParam param;
  // The second list holds two values for a count of three. Such a parameter is refused as a whole:
  // no entry appears and even the caption stays as it was.
  param.Set(3, {1, 3, 5}, {4, 5}, "too short", 20);
  row.Init(param);
  EXPECT_TRUE(row.Entries().empty());
  EXPECT_EQ(TextOf("Row/Caption"), "kept");

  param.Set(3, {1, 3, 5}, {4, 5, 6}, "three", 20);
  row.Init(param);
  ASSERT_EQ(row.Entries().size(), 3u);
  // Entries are 100 wide with a gap of 20, so their centres stand at 50, 170 and 290, and the row
  // is 3 * 100 + 2 * 20 = 340 wide.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(row.Entries()[i]->transform().AnchoredPosition().x, 50 + 120 * i);
  EXPECT_EQ(row.transform().Size().x, 340);
  EXPECT_EQ(TextOf("Row/Caption"), "three");

  // Rows may stand side by side: a caption longer than its entries widens its row.
  param.Set(1, {1}, {4}, "a caption longer than one entry", 20);
  row.Init(param);
  // Makes sure first that the caption is wider than the single entry of 100, or the next check
  // would not tell which of the two set the width.
  EXPECT_GT(row.info_text->PreferredWidth(), 100);
  EXPECT_EQ(row.transform().Size().x, row.info_text->PreferredWidth());
}

}  // namespace
}  // namespace hexwatch
