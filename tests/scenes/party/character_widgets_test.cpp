// The tile, the attack range and the detail panel that the party and character screens share.
#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/common/indicators.h"
#include "net/connect_manager.h"
#include "scenes/characters/components.h"
#include "scenes/characters/shared/attack_range.h"
#include "scenes/characters/shared/ui_character_detail.h"
#include "scenes/characters/shared/ui_character_frame.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

// Unit 3001 has three stars and one skill; 3002 three skills and a quality. The limit-break table grows HP by a
// tenth and the replace and attack times by half at the first step, and by ten times at the second.
constexpr const char* kBundle = R"({
  "master_units": [
    {"id": 3001, "rarity": 3, "class_id": 2, "skill01": 3001,
     "battle_params": [{"rank": 1, "levelmax": 40, "hpmin": 100, "hpmax": 500, "hplimitpattern": 1, "attackmin": 10,
                        "attackmax": 50, "defensemin": 5, "defensemax": 25, "regist": 2.5, "replace": 30,
                        "replacelimit": 8, "replacepattern": 2, "cost": 9, "block": 2, "speed": 1.6, "speedlimit": 0.5,
                        "speedpattern": 2, "lower_range": 5, "upper_range": 1}]},
    {"id": 3002, "rarity": 5, "class_id": 4, "skill01": 3002, "skill02": 3003, "skill03": 3004, "quality_id1": 2,
     "battle_params": [{"rank": 1, "levelmax": 40, "hpmin": 100, "hpmax": 500}]}],
  "master_unit_limit_breaks": [{"limit_break_num": 1, "growth1": 0.1, "growth2": 0.5},
                               {"limit_break_num": 2, "growth1": 0.2, "growth2": 10}]})";

// Fixture for widgets placed by themselves, with no scene around them. The constructor readies the
// registry, the catalogue, the booted game and the master data in that order, so a test can place
// a widget at once and look up units 3001 and 3002.
class CharacterWidgetsTest : public CommonTest {
 protected:
  CharacterWidgetsTest() {
    RegisterCharacterComponents(Shared<ComponentRegistry>());
    // The one picture this fixture adds: unit 3001 at rank 2, which a tile with promotion_num 1
    // asks for. Unit 3002 gets none, and the loading test depends on that.
    PutBuilt("SSP_3001_2");
    Boot();
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
  }

  // The action arrives as a string_view, so it is copied before it is kept. Several widgets may
  // share this listener; their reports then land in one list in the order they came.
  UIBase::UIActionCall Listener() {
    return {this, [this](UIBase&, std::string_view action, const Params& params) {
              heard.emplace_back(std::string(action), params);
            }};
  }

  static std::vector<int> LitCells(const AttackRange& range) {
    std::vector<int> lit;
    for (size_t i = 0; i < range.RangeObjects().size(); ++i) {
      if (range.RangeObjects()[i]->IsActive()) lit.push_back(static_cast<int>(i));
    }
    return lit;
  }

  std::vector<std::pair<std::string, Params>> heard;
};

TEST_F(CharacterWidgetsTest, ATileShowsItsUnitAndReportsTaps) {
  auto& empty = Place<UICharacterFrame>("{use: characters/frame, name: Empty, anchor: left, at: [100, 0]}");
  auto& tile = Place<UICharacterFrame>("{use: characters/frame, name: Filled, anchor: right, at: [-100, 0]}");
  empty.SetUIActionCallListener(Listener());
  tile.SetUIActionCallListener(Listener());
  empty.Init(4, std::nullopt);
  tile.Init(0, UICharacterFrame::UnitData{.unit_id = 3001, .name = "Rai", .class_no = 2, .lv = 12, .promotion_num = 1});
  // The picture arrives over later frames, so nothing is checked until the filled tile shows it.
  ASSERT_TRUE(StepUntil([&] { return tile.character_image->object().IsActive(); }));

  EXPECT_TRUE(empty.plus_image->IsActive());
  EXPECT_FALSE(empty.name_frame_object->IsActive());
  EXPECT_FALSE(empty.lv_label_object->IsActive());
  EXPECT_EQ(empty.GetUnitId(), 0);
  EXPECT_FALSE(tile.plus_image->IsActive());
  EXPECT_FALSE(tile.loading_icon->object().IsActive());
  EXPECT_EQ(TextOf("Filled/Name"), "Rai");
  EXPECT_EQ(TextOf("Filled/Value"), "12");
  EXPECT_EQ(FindShown("Filled/LimitBreak"), nullptr);
  std::vector<bool> stars;
  for (const auto& star : tile.rarity_star_images) stars.push_back(star->object().IsActive());
  EXPECT_THAT(stars, ElementsAre(true, true, true, false, false));
  EXPECT_EQ(tile.class_image->GetSprite(), tile.class_icon_sprites[2]);

  // An empty tile reports just its index, so a tap on a free place is known by its lack of an id.
  // The filled one adds its id and, as rank_num, the promotion_num of 1 it was given.
  Click("Empty/CharaFrameButton");
  Click("Filled/CharaFrameButton");
  // The favourite mark starts off here and each tap flips it: the first reports is_on 1, the
  // second 0, which is why the colour checked below is the off colour.
  tile.ShowFavorite();
  Click("Filled/FavoriteButton");
  Click("Filled/FavoriteButton");
  EXPECT_THAT(heard, ElementsAre(std::pair("Select", Params{{"index", 4}}),
                                 std::pair("Select", Params{{"id", 3001}, {"rank_num", 1}, {"index", 0}}),
                                 std::pair("Favorite", Params{{"id", 3001}, {"is_on", "1"}}),
                                 std::pair("Favorite", Params{{"id", 3001}, {"is_on", "0"}})));
  EXPECT_EQ(tile.favorite_image->GetColor(), tile.favorite_off_color);

  tile.SetNo(3);
  EXPECT_EQ(tile.GetNo(), 3);
  // Zero means no number: GetNo still returns it, but the panel is hidden.
  tile.SetNo(0);
  EXPECT_EQ(tile.GetNo(), 0);
  EXPECT_FALSE(tile.no_panel_obj->IsActive());
}

TEST_F(CharacterWidgetsTest, ATileStopsLoadingWhenItsOwnPictureAnswers) {
  auto& tile = Place<UICharacterFrame>("{use: characters/frame}");
  tile.Init(0, UICharacterFrame::UnitData{.unit_id = 3002});  // Its picture is not in the catalogue.
  // This Init comes before the picture of 3002 has been answered for. That late failure must not
  // blank the tile, which has to end with the picture of 3001.
  tile.Init(0, UICharacterFrame::UnitData{.unit_id = 3001, .promotion_num = 1});
  ASSERT_TRUE(StepUntil([] { return !ConnectManager::IsAssetConnect(); }));
  Step();
  EXPECT_FALSE(tile.loading_icon->object().IsActive());
  EXPECT_EQ(tile.character_image->GetSprite(), ResourceManager::Instance().GetSSP(UnitID{3001}, 2));

  // The tile still holds the picture of 3001. A picture that cannot be had must end the loading
  // sign and also clear the old sprite, or one unit would appear under another's data.
  tile.Init(1, UICharacterFrame::UnitData{.unit_id = 3002});
  ASSERT_TRUE(StepUntil([] { return !ConnectManager::IsAssetConnect(); }));
  Step();
  EXPECT_FALSE(tile.loading_icon->object().IsActive());
  EXPECT_EQ(tile.character_image->GetSprite(), nullptr);
}

TEST_F(CharacterWidgetsTest, TheRangeLightsTheBitsOfBothMasks) {
  auto& range = Place<AttackRange>("{use: characters/attack_range}");
  ASSERT_EQ(range.RangeObjects().size(), 56u);
  // The second argument counts from 0, so 0 reads the row of rank 1. Its lower mask 5 has bits 0
  // and 2, which are cells 0 and 2; its upper mask 1 has bit 0, which is cell 32, as the upper
  // mask carries on after the 32 bits of the lower one.
  range.UpdateAttackRange(3001, 0);
  EXPECT_THAT(LitCells(range), ElementsAre(0, 2, 32));
  range.UpdateAttackRange(3001, 1);  // Rank 2 has no row, so no range.
  EXPECT_THAT(LitCells(range), ElementsAre());
  // Upper bit 23 is cell 32 + 23 = 55, the last one; bits 24 and 31 would be cells 56 and 63.
  range.ShowRange(1u << 31, 1u << 23 | 1u << 24 | 1u << 31);  // Bits past the 56 cells are ignored.
  EXPECT_THAT(LitCells(range), ElementsAre(31, 55));
  // Unit 0 has no range, and the call must also put out cells 31 and 55, left lit by the step
  // before.
  range.UpdateAttackRange(0, 0);
  EXPECT_THAT(LitCells(range), ElementsAre());
}

TEST_F(CharacterWidgetsTest, ASupportersLimitBreakAddsToTheRanksMaximumAndStopsAtTheFloors) {
  const ApiResponseFriendUnit plain{.unit_id = 3001, .skill_levels = "4"};
  const auto base = UICharacterDetail::ParamaterInitGuest(plain);
  EXPECT_EQ(base.replace, 30);
  EXPECT_EQ(base.atk_spd, 1.6f);
  EXPECT_THAT(base.skill_lv_array, ElementsAre(4, 0, 0));

  auto once = plain;
  // The row for step 1 holds growth1 0.1 and growth2 0.5. The unit's hplimitpattern of 1 picks the
  // first; its replacepattern and speedpattern of 2 pick the second.
  once.limit_break_num = 1;
  const auto first = UICharacterDetail::ParamaterInitGuest(once);
  EXPECT_EQ(first.hp - base.hp, 50);      // ceil(0.1 * 500)
  EXPECT_EQ(first.replace, 26);           // 30 - ceil(0.5 * 8)
  EXPECT_FLOAT_EQ(first.atk_spd, 1.35f);  // 1.6 - 0.5 * 0.5

  auto twice = plain;
  twice.limit_break_num = 2;
  const auto second = UICharacterDetail::ParamaterInitGuest(twice);
  // Without floors the growth of 10 would give 30 - 10 * 8 = -50 for the replace time and 1.6 - 10
  // * 0.5 = -3.4 for the attack time. The results stop at 10 and 1 instead.
  EXPECT_EQ(second.replace, 10);
  EXPECT_EQ(second.atk_spd, 1);
}

TEST_F(CharacterWidgetsTest, AnOwnedUnitShowsItsOwnRecordAndTheMastersRank) {
  UserDataManager::AddCharacterData(UnitID{3001});
  // A reference into the stored record, so the assignments below change what ParamaterInit reads.
  UserCharacterData& owned = *UserDataManager::GetCharacterData(UnitID{3001});
  owned.Like = 42;
  owned.Bonds = 3;
  owned.LimitBreakNum = 1;
  owned.SkillLevels = {5, 1, 1};
  const auto values = UICharacterDetail::ParamaterInit(3001);
  EXPECT_EQ(values.like, 42);
  EXPECT_EQ(values.bond, 3);
  EXPECT_EQ(values.limit_break_num, 1);
  EXPECT_EQ(values.cost, 9);
  EXPECT_EQ(values.block, 2);
  EXPECT_THAT(values.skill_lv_array, ElementsAre(5, 1, 1));
  // The master gives 3002 an hpmax of 500, so the 0 shows that its figures are not used for a unit
  // the player lacks.
  EXPECT_EQ(UICharacterDetail::ParamaterInit(3002).hp, 0);  // Not owned.
}

TEST_F(CharacterWidgetsTest, TheDetailLaysItsBlocksOutByTheirTexts) {
  auto& detail = Place<UICharacterDetail>("{use: characters/detail}");
  detail.Show();
  // Unit 3001 has one skill and no quality, so the skill panel is one item high plus 20, and the
  // quality panel, with no item to hold, shrinks to the bare 20.
  detail.InitGuest({.unit_id = 3001, .limit_break_num = 0, .skill_levels = "1,1,1"});
  detail.SetCharacterImage(nullptr);
  Step(2);
  EXPECT_FALSE(detail.character_image->object().IsActive());
  EXPECT_FALSE(detail.lv_add_value_text->object().IsActive());
  EXPECT_FALSE(detail.skill_items[1]->IsActive());
  const float item = detail.skill_items[0]->transform().Size().y;
  EXPECT_EQ(detail.skill_panel_rt->transform().Size().y, item + 20);
  EXPECT_EQ(detail.quality_panel_rt->transform().Size().y, 20);
  EXPECT_EQ(TextOf("CharacterDetail/Replace/Value"), "30");

  // The same panel is filled again, now with three skills and a quality, so items hidden by the
  // first fill must come back and both panels must grow.
  detail.InitGuest({.unit_id = 3002, .limit_break_num = 2, .skill_levels = "1,2,3"});
  Step(2);
  float items = 0;
  for (const auto& skill : detail.skill_items) items += skill->transform().Size().y;
  EXPECT_EQ(detail.skill_panel_rt->transform().Size().y, items + 20);
  ASSERT_TRUE(detail.quality_item_obj->IsActive());
  EXPECT_EQ(detail.quality_panel_rt->transform().Size().y, detail.quality_item_obj->transform().Size().y + 20);
  EXPECT_EQ(TextOf("CharacterDetail/LimitBreak"), "+2");
}

}  // namespace
}  // namespace hexwatch
