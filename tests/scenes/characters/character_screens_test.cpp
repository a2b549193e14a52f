// The character list's picks, sort keys and places, and the enhancement panel's parts, experience and swipe.
#include "assets/font_manager.h"
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "framework/common/common_scene.h"
#include "net/connect_manager.h"
#include "scenes/characters/components.h"
#include "scenes/characters/enhance/enhance_numbers.h"
#include "scenes/characters/enhance/ui_character_enhance.h"
#include "scenes/characters/enhance/ui_character_level_enhance.h"
#include "scenes/characters/list/ui_character_list.h"
#include "scenes/characters/shared/ui_character_frame.h"
#include "server/content/masters.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

// The screens' shapes that the enhancement panel and the tiles are measured at: 16:9, 20:9, 16:10 and 4:3.
constexpr Vec2 kShapes[] = {{1920, 1080}, {2400, 1080}, {1680, 1050}, {1440, 1080}};

// Costs 9, 5 and 9; rarities 3, 5 and 1; all in one group but 3003.
constexpr const char* kBundle = R"({
  "master_units": [
    {"id": 3001, "group_id": 1, "rarity": 3, "class_id": 2,
     "battle_params": [{"rank": 1, "levelmax": 40, "hpmin": 100, "hpmax": 500, "cost": 9}]},
    {"id": 3002, "group_id": 1, "rarity": 5, "class_id": 4,
     "battle_params": [{"rank": 1, "levelmax": 40, "hpmin": 100, "hpmax": 500, "cost": 5}]},
    {"id": 3003, "group_id": 2, "rarity": 1, "class_id": 1,
     "battle_params": [{"rank": 1, "levelmax": 40, "hpmin": 100, "hpmax": 500, "cost": 9}]},
    {"id": 3004, "group_id": 3, "rarity": 3, "class_id": 1,
     "battle_params": [{"levelmax": 4}, {"levelmax": 3}, {"levelmax": 1}]}],
  "master_unit_exps": [
    {"level": 1, "rank1_total": 0, "rank2_s3_total": 1000}, {"level": 2, "rank1_total": 100, "rank2_s3_total": 1200},
    {"level": 3, "rank1_total": 250, "rank2_s3_total": 1500}, {"level": 4, "rank1_total": 450}]})";

class CharacterScreensTest : public CommonTest {
 protected:
  CharacterScreensTest() {
    RegisterCharacterComponents(Shared<ComponentRegistry>());
    // The game's own English fonts, so that texts take the room that they take on screen.
    PutBuilt(FontManager::EN_SANS_ASSET_PATH);
    PutBuilt(FontManager::EN_SERIF_ASSET_PATH);
    Boot();
    FontManager::Instance().LoadFontAsset(UserSettingData::Language::EN);
    Settle();
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
    for (const int unit : {3001, 3002, 3003}) UserDataManager::AddCharacterData(unit);
  }

  UIBase::UIActionCall Listener() {
    return {this, [this](UIBase&, std::string_view action, const Params& params) {
              heard.emplace_back(std::string(action), params);
            }};
  }

  UICharacterList& PlaceList() {
    auto& list = Place<UICharacterList>("{use: character_list/list_panel}");
    list.SetUIActionCallListener(Listener());
    list.Show();
    return list;
  }

  static std::vector<int> Shown(const UICharacterList& list) {
    std::vector<int> units;
    for (const UnitID unit : list.GetShowCharacterIDArray().value_or(std::vector<UnitID>{}))
      units.push_back(static_cast<int>(unit));
    return units;
  }

  // Names each tile after its unit, so that it can be clicked.
  static void NameTiles(const UICharacterList& list) {
    for (UICharacterFrame* tile : list.GetCharacterFrameList())
      tile->object().SetName("Tile" + std::to_string(tile->GetUnitId()));
  }

  static std::vector<int> Numbers(const UICharacterList& list) {
    std::vector<int> numbers;
    for (const UICharacterFrame* tile : list.GetCharacterFrameList()) numbers.push_back(tile->GetNo());
    return numbers;
  }

  std::vector<std::pair<std::string, Params>> heard;
};

TEST_F(CharacterScreensTest, PicksComeFirstAndRenumberWhenOneLeaves) {
  UserDataManager::UpdateCharacterListSortIndex(3);  // Rarity, which would put 3003 first.
  auto& list = PlaceList();
  list.Init(UICharacterList::Mode::Select, {UnitID{3002}, UnitID{3001}, UnitID{3003}}, -1, 0, 0);
  EXPECT_THAT(Shown(list), ElementsAre(3002, 3001, 3003));
  EXPECT_THAT(Numbers(list), ElementsAre(1, 2, 3));

  NameTiles(list);
  Click("Tile3001/CharaFrameButton");  // 3001 leaves; 3003 moves up to 2.
  EXPECT_THAT(Numbers(list), ElementsAre(1, 0, 2));
  Click("SelectButton");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "Swap");
  EXPECT_EQ(heard[0].second, (Params{{"mode", "select"}, {"num", 2}, {"id_0", 3002}, {"id_1", 3003}}));
}

// A member that the player no longer owns has no tile; the ones after it still go back with the party.
TEST_F(CharacterScreensTest, AMemberWithoutATileLeavesNoGapInThePicks) {
  auto& list = PlaceList();
  list.Init(UICharacterList::Mode::Select, {UnitID{3002}, UnitID{5011}, UnitID{3001}}, -1, 0, 0);
  EXPECT_THAT(Numbers(list), ElementsAre(1, 2, 0));
  Click("SelectButton");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].second, (Params{{"mode", "select"}, {"num", 2}, {"id_0", 3002}, {"id_1", 3001}}));
}

TEST_F(CharacterScreensTest, ASortKeyPressedAgainTurnsRoundAndIsKept) {
  auto& list = PlaceList();
  list.Init(UICharacterList::Mode::List, {}, -1, 0, 0);
  Click("Sort03");  // Cost, then group and id.
  EXPECT_THAT(Shown(list), ElementsAre(3002, 3001, 3003));
  Click("Sort03");
  EXPECT_THAT(Shown(list), ElementsAre(3003, 3001, 3002));
  Click("Sort04");  // Rarity, lowest first again.
  EXPECT_THAT(Shown(list), ElementsAre(3003, 3001, 3002));
  EXPECT_EQ(UserDataManager::GetCharacterListSortIndex(), 3);
  EXPECT_FALSE(UserDataManager::GetCharacterListArrow());
  // The current key's arrow is white, the others black.
  for (int key = 0; key < 5; ++key)
    EXPECT_EQ(list.sort_arrow_images[key]->GetColor(), key == 3 ? Color::White() : Color::Black()) << key;
}

// The target is listed first, but then sorted like the others.
TEST_F(CharacterScreensTest, OneSlotLeavesTheOtherMembersOutAndMayBeEmptied) {
  auto& list = PlaceList();
  list.Init(UICharacterList::Mode::Normal, {UnitID{3001}, UnitID{3003}}, 3003, 0, 0);
  EXPECT_THAT(Shown(list), testing::UnorderedElementsAre(3003, 3002));
  NameTiles(list);
  Click("Tile3003/CharaFrameButton");
  Click("Tile3003/CharaFrameButton");  // No choice: the slot is to be emptied.
  Click("SelectButton");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].second, (Params{{"mode", "normal"}, {"id", -1}}));
}

// A list without its tile layout shows nothing rather than failing, and has no unit in focus.
TEST_F(CharacterScreensTest, WithoutATileLayoutTheListStaysEmpty) {
  auto& list = PlaceList();
  list.character_frame_template = {};
  list.Init(UICharacterList::Mode::List, {}, -1, 3001, 0);
  EXPECT_FALSE(list.GetShowCharacterIDArray());
  EXPECT_EQ(list.SelectedCharacterId(), -1);
  EXPECT_TRUE(list.empty_panel_object->IsActive());
  EXPECT_FALSE(list.head_panel_obj->IsActive());
}

// The list and the unit's panel reach down to the buttons whatever the screen's shape, and end above them: no button
// lies over a card. The mode's main button stands at the lower right, Enhance where the list is only looked through
// and Select where a unit is chosen, with Cancel beside it. In canvas units.
TEST_F(CharacterScreensTest, TheListTakesTheScreensHeightAndItsMainButtonTheLowerRight) {
  auto& list = PlaceList();
  for (const Vec2& pixels : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1680, 1050}, Vec2{1440, 1080}, Vec2{1024, 768}}) {
    for (const auto& [mode, main] : {std::pair{UICharacterList::Mode::List, "ActionButton"},
                                     {UICharacterList::Mode::Partner, "SelectButton"},
                                     {UICharacterList::Mode::Normal, "SelectButton"}}) {
      Screen::SetSize(pixels);
      list.Init(mode, {}, -1, 3001, 0);  // With a unit in focus, whose skills show.
      Step();
      const float unit = ReferenceScale(pixels);
      const std::string shape = fmt::format("{} x {}, {}", pixels.x, pixels.y, main);
      const Rect button = PlaceOf(main);
      EXPECT_NEAR(pixels.x / unit - button.max.x, 48, 0.5f) << shape;
      EXPECT_NEAR(button.min.y, 48, 0.5f) << shape;
      const Rect well = PlaceOf("TileWell");
      EXPECT_NEAR(well.min.y, button.max.y + 16, 0.5f) << shape;
      EXPECT_NEAR(PlaceOf("Detail").min.y, button.max.y + 16, 0.5f) << shape;
      EXPECT_NEAR(PlaceOf("Skills").min.y, PlaceOf("Detail").min.y + 24, 0.5f) << shape;
      const std::vector<UICharacterFrame*> tiles = list.GetCharacterFrameList();
      ASSERT_FALSE(tiles.empty());
      const float tile = PlaceOf(tiles.front()->object()).Height();
      EXPECT_GT(well.Height(), 2 * tile) << shape << ": room for two whole rows of tiles";
      int buttons = 0;
      for (const char* name : {"CancelButton", "ActionButton", "SelectButton"}) {
        if (!FindShown(name)) continue;
        ++buttons;
        EXPECT_TRUE(PlaceOf(name).Intersection(well).IsEmpty()) << shape << ": " << name << " lies over the tiles";
      }
      EXPECT_EQ(buttons, mode == UICharacterList::Mode::List ? 1 : 3) << shape;
    }
  }
}

// The tiles reach across to the unit's panel at every width, in as many columns as fit there: no gap wide enough for
// another column is left beside them. Twelve of the game's units, so that a line can fill.
TEST_F(CharacterScreensTest, TheTilesFillTheWidthBesideTheUnitsPanel) {
  const Result<server::Masters> masters = server::Masters::Load(ContentFolder());
  ASSERT_TRUE(masters) << masters.error();
  CharacterMaster::Instance().Fill(masters->bundle);
  for (std::size_t i = 0; i < 12; ++i) UserDataManager::AddCharacterData(masters->bundle.master_units[i].id);
  auto& list = PlaceList();
  for (const Vec2& pixels : kShapes) {
    Screen::SetSize(pixels);
    list.Init(UICharacterList::Mode::List, {}, -1, 0, 0);
    Step(2);
    const std::string shape = fmt::format("{} x {}", pixels.x, pixels.y);
    const Rect well = *ScreenRectOf(*FindShown("TileWell"));
    const Rect detail = *ScreenRectOf(*FindShown("Detail"));
    EXPECT_GE(detail.min.x - well.max.x, 0) << shape;
    EXPECT_LE(detail.min.x - well.max.x, 24) << shape;
    const Rect first = *ScreenRectOf(list.GetCharacterFrameList().front()->object());
    float line_end = first.max.x;
    for (const UICharacterFrame* tile : list.GetCharacterFrameList()) {
      const Rect rect = *ScreenRectOf(tile->object());
      if (rect.max.y == first.max.y) line_end = std::max(line_end, rect.max.x);
    }
    const float unit = ReferenceScale(pixels);
    EXPECT_LT(well.max.x - line_end, first.Width() + 16 * unit) << shape;
  }
}

// The unit's skills, trait and talent end above the buttons under them at every shape, and each part follows the one
// above it, so that the longest trait and talent of the game's units still leave the credit inside the panel.
TEST_F(CharacterScreensTest, TheEnhancementPanelKeepsAboveItsButtonsAndItsPartsApart) {
  auto& panel = Place<UICharacterEnhance>("{use: enhance/main_panel}");
  panel.Show();
  panel.Init(UnitID{3001}, {UnitID{3001}});
  panel.characteristic_text->SetText(
      "Cannot be healed by allies, but recovers HP with every hit. The healthiest enemies come first.\n");
  panel.quality_info_text->SetText(
      "ATK +12%, DEF +6%. Bonds with the first ally deployed beside him, who shares "
      "that. The healthier takes the hits, and they fall together.");
  const char* parts[] = {"SkillRow", "Characteristic", "QualityName", "QualityInfo", "Credit"};
  for (const Vec2& pixels : kShapes) {
    Screen::SetSize(pixels);
    Step(2);
    const std::string shape = fmt::format("{} x {}", pixels.x, pixels.y);
    const Rect plate = *ScreenRectOf(*FindShown("RightPanel/Plate"));
    for (const char* button : {"SkillButton", "LimitBreakButton", "RankupButton", "LvPlusButton"})
      EXPECT_TRUE(plate.Intersection(*ScreenRectOf(*FindShown(button))).IsEmpty()) << button << " at " << shape;
    for (std::size_t one = 0; one < std::size(parts); ++one) {
      const Rect a = *ScreenRectOf(*FindShown(parts[one]));
      EXPECT_TRUE(a.min.y >= plate.min.y && a.max.y <= plate.max.y) << parts[one] << " at " << shape;
      for (std::size_t other = one + 1; other < std::size(parts); ++other) {
        EXPECT_TRUE(a.Intersection(*ScreenRectOf(*FindShown(parts[other]))).IsEmpty())
            << parts[one] << " and " << parts[other] << " at " << shape;
      }
    }
  }
}

// A taller screen adds as much room above the unit's two panels as below them, as it does beside them: the skills
// stand in the middle between the header and the buttons under them, which at 16:9 they fill, and the numbers beside
// them keep their tops level with the skills', not to the top with a band under them.
TEST_F(CharacterScreensTest, TheEnhancementPanelsStandInTheMiddleOfTheirRoomWithTheirTopsLevel) {
  GameObject& header = Build("{use: common/header}", &Build("{name: HeaderScreen, use: kit/screen}"));
  header.Find("HeaderRoot")->SetActive(true);
  auto& panel = Place<UICharacterEnhance>("{use: enhance/main_panel}");
  panel.Show();
  panel.Init(UnitID{3001}, {UnitID{3001}});
  for (const Vec2& pixels : kShapes) {
    Screen::SetSize(pixels);
    Step(2);
    const std::string shape = fmt::format("{} x {}", pixels.x, pixels.y);
    const Rect head = *ScreenRectOf(*header.Find("HeaderRoot"));
    const Rect skills = *ScreenRectOf(*FindShown("RightPanel/Plate"));
    const Rect buttons = *ScreenRectOf(*FindShown("Actions"));
    const Rect numbers = *ScreenRectOf(*FindShown("LeftPanel/Plate"));
    EXPECT_NEAR(head.min.y - skills.max.y, skills.min.y - buttons.max.y, 0.5f)
        << shape << ": the band over the skills, and the band under them";
    EXPECT_NEAR(numbers.max.y, skills.max.y, 0.5f) << shape << ": the tops of the two panels";
  }
}

// The bar runs from the start of the unit's level to the start of the next, and the numbers under it say what they
// count: the experience the unit has, and where the next level begins. A unit that has just reached level 30, as
// Rosetta at 10810 experience, has an empty bar; half the way to 11710 fills half of it. On the game's own units.
TEST_F(CharacterScreensTest, TheExperienceBarFillsWithinTheLevelAndItsNumbersAreNamed) {
  const Result<server::Masters> masters = server::Masters::Load(ContentFolder());
  ASSERT_TRUE(masters) << masters.error();
  CharacterMaster::Instance().Fill(masters->bundle);
  const UnitID rosetta{3011};
  UserDataManager::AddCharacterData(rosetta);
  UserCharacterData& owned = *UserDataManager::GetCharacterData(rosetta);
  auto& panel = Place<UICharacterEnhance>("{use: enhance/main_panel}");
  panel.Show();
  struct Case {
    std::int64_t exp;
    float fraction;
    const char* shown;
  };
  for (const Case& c : {Case{10810, 0, "10810"}, Case{11260, 0.5f, "11260"}}) {
    owned.Exp = c.exp;
    panel.Init(rosetta, {rosetta});
    Step();
    EXPECT_EQ(TextOf("Level"), "30");
    EXPECT_FLOAT_EQ(panel.exp_slider->Fraction(), c.fraction) << c.exp;
    EXPECT_EQ(TextOf("ExpLine/ExpLabel") + " " + TextOf("ExpLine/Exp"), std::string("EXP ") + c.shown);
    EXPECT_EQ(TextOf("ExpLine/NextLabel") + " " + TextOf("ExpLine/NextExp"), "Next level at 11710");
  }
}

TEST_F(CharacterScreensTest, ASwipeIsLongAndFlatEnoughAndSkipsTheSupporter) {
  auto& panel = Place<UICharacterEnhance>("{use: enhance/main_panel}");
  panel.SetUIActionCallListener(Listener());
  panel.Show();
  panel.Init(UnitID{3001}, {UnitID{3001}, UnitID{3002}, UnitID{3003}});
  const auto swipe = [&](Vec2 by) {
    Press({960, 500});
    Step();
    MoveTo(Vec2{960, 500} + by);
    Step();
    Release();
    Step();
    return static_cast<int>(panel.GetSelectCharacterID());
  };
  struct Case {
    Vec2 by;
    int shown;
  };
  // dx -120, dy 100 is about 156 long: the next unit; a steep or a short drag does nothing; the list wraps round.
  const Case cases[] = {{{-120, 100}, 3002}, {{0, -200}, 3002}, {{-100, 0}, 3002},
                        {{120, 100}, 3001},  {{200, 0}, 3003},  {{-200, 0}, 3001}};
  for (const Case& c : cases) EXPECT_EQ(swipe(c.by), c.shown) << c.by.x << "," << c.by.y;

  Common().keepSelectSupporter = ApiResponseRecommendedPlayerData{.uuid = "friend"};
  Common().keepSelectSupporter->supporter.unit_id = 3002;
  EXPECT_EQ(swipe({-200, 0}), 3003);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), std::pair(std::string("UpdatePage"), Params{{"CharacterID", 3003}}));

  panel.SetSwipeDisabled();
  EXPECT_EQ(swipe({-200, 0}), 3003);
}

TEST_F(CharacterScreensTest, TheCoinCostIsFullWhiteWhileItCanBePaidAndFullRedWhenNot) {
  const std::string now = std::to_string(ToUnixMilliseconds(WallClock::UtcNow()));
  server.Answer("master/bundle", R"({"status": {"status": 200, "servertime": )" + now + R"(}, "ret": {"master_items": [
      {"id": 40000, "param": 100}, {"id": 40001, "param": 500}, {"id": 40002, "param": 1000}, {"id": 40003, "param": 5000}]}})");
  MasterDataManager::LoadItemDatas();
  ASSERT_TRUE(StepUntil([] { return !ConnectManager::IsApiConnecting(); }));
  UserDataManager::UpdateInventoryData(40000, 3);
  UserDataManager::SetDoller(220);
  auto& panel = Place<UICharacterLevelEnhance>("{use: enhance/level_panel}");
  panel.Show();
  panel.Init(UnitID{3001});
  Step();
  const auto cost = [&] { return std::pair(TextOf("Coins"), panel.use_doller_value_text->GetColor()); };
  EXPECT_EQ(cost(), std::pair(std::string("0"), Color::White()));
  const auto plus = [&] {
    Press(ScreenRectOf(*FindShown("PlusButton_1"))->Center());
    Step();
    Release();
    Step();
  };
  for (const char* shown : {"110", "220"}) {
    plus();
    EXPECT_EQ(cost(), std::pair(std::string(shown), Color::White()));
  }
  plus();
  EXPECT_EQ(cost(), std::pair(std::string("330"), (Color{1, 0, 0, 1})));
}

TEST_F(CharacterScreensTest, TheExperienceBarCountsWithinTheRankAndNeverBelowNothing) {
  const UnitID unit{3004};
  const auto bar = [&](std::int64_t exp, int promotion, int add) {
    const ExpBar shown = ExpBarAfter(unit, exp, promotion, add);
    return std::vector<std::int64_t>{shown.level, shown.exp, shown.next, shown.min, shown.max, shown.value};
  };
  EXPECT_THAT(bar(150, 0, 0), ElementsAre(2, 150, 250, 100, 250, 150));
  EXPECT_THAT(bar(150, 0, 200), ElementsAre(3, 350, 450, 250, 450, 350));
  EXPECT_THAT(bar(150, 0, 5000), ElementsAre(4, 450, 450, 0, 1, 1));        // Past the top: a full bar.
  EXPECT_THAT(bar(1250, 1, 0), ElementsAre(2, 800, 1050, 750, 1050, 800));  // From the end of rank 1, at 450.
  EXPECT_THAT(bar(1500, 2, 0), ElementsAre(1, 0, 0, 0, 1, 1));              // The last rank has no levels of its own.
}

}  // namespace
}  // namespace hexwatch
