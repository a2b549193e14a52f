/*
 * Checks the battle HUD's arithmetic and colours: digits, drag directions, gain and loss texts,
 * panel prices, the circular timer and the skill bar. The pure functions are called directly,
 * while panels and bars are built from small layouts and stepped by hand with UpdateSub, so no
 * test waits for real time. Panel tests change the master costs or the challenges before they
 * build a panel, then tell it the cost in hand and ask whether the unit is available.
 */
#include "battle/components.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/hud/circle_timer.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/life_skill_bar.h"
#include "battle/hud/number_atlas.h"
#include "battle/hud/unit_information.h"
#include "battle/hud/unit_panel.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_direction.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/battle_test.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

class HudTest : public BattleTest {
 protected:
  // Tests call this after StartBattle, and more than once, so starting again must keep the running
  // battle and its challenges.
  UnitPanel& PanelFor(UnitID unit) {
    StartBattle();
    // One image plays the card, both icons and the timer's background, as the tests look at none
    // of these.
    UnitPanel& panel = *Build(R"(
name: Panel
UnitPanel: {card: Card, mImgUnitIcon: Card, mImgClassIcon: Card, mTextCost: Text, mCircleTimer: Timer}
children:
  - {name: Card, Image: {}}
  - {name: Text, RichText: {}}
  - {name: Timer, Image: {}, CircleTimer: {mFg: {mImage: ., mTick: true}, mBg: {mImage: Card}, mText: {mTimeMsg: Text}}}
)")
                            .GetComponent<UnitPanel>();
    panel.InitPanel(unit, 0);
    return panel;
  }
};

TEST(NumberAtlas, WritesTheLowDigitsWithoutSign) {
  const auto written = [](int length, int value, bool zerosup) {
    std::string text;
    // Digits arrive from the lowest to the highest, so each goes in at the front. An underscore
    // marks a hidden place.
    NumberAtlas::SetValueToArray(
        [&](int, bool visible, int digit) { text.insert(0, visible ? std::to_string(digit) : "_"); }, length, value,
        zerosup);
    return text;
  };
  EXPECT_EQ(written(3, 1234, false), "234");
  EXPECT_EQ(written(3, -7, false), "007");
  // Leading zeros are hidden, but the last digit stays, so that zero still shows as 0.
  EXPECT_EQ(written(2, 0, true), "_0");
  EXPECT_EQ(written(2, 10, true), "10");
}

TEST(PlaceDirection, BordersGoToTheEvenDirection) {
  // Each direction spans 60 degrees, and positive angles give negative directions. The borders at
  // 30, 90 and 150 go to 0, -2 and -2, never to the odd neighbour. Both 180 and -179 give 3.
  const std::pair<float, int> cases[] = {{0, 0},   {30, 0},   {-30, 0},  {-60, 1}, {-90, 2}, {-150, 2},
                                         {180, 3}, {-179, 3}, {150, -2}, {90, -2}, {60, -1}};
  for (const auto& [angle, direction] : cases) EXPECT_EQ(PlaceDirection::DirectionOfAngle(angle), direction) << angle;
}

TEST(UnitInformation, ColoursGainsAndLosses) {
  EXPECT_EQ(UnitInformation::getFloatText(0, "000"), "");
  // The colour follows the sign of the value before rounding, so 0.2 is a gain although it prints
  // as 000.
  EXPECT_EQ(UnitInformation::getFloatText(0.2f, "000"), "<color=green>+(000)</color>");
  EXPECT_EQ(UnitInformation::getFloatText(-5, "000"), "<color=red>-(005)</color>");
}

TEST_F(HudTest, AForcedTouchAfterTheBattleFindsNoPanel) {
  StartBattle();
  EndBattle();
  UnitPanelHolder::ManipulatorClass& tutorial = UnitPanelHolder::Manipulator();
  // The manipulator outlives the panel holder, so each call below must cope with there being no
  // holder.
  ASSERT_EQ(UnitPanelHolder::instance(), nullptr);
  tutorial.SetForcedTouchUnitID(UnitID::elaine);
  EXPECT_FALSE(tutorial.IsAppearedForcedTouchUnitID());
  EXPECT_FALSE(tutorial.IsFinishedForcedTouchUnitID());
  tutorial.SetManipulate(false);
}

TEST_F(HudTest, ChallengesRaiseCostsAndBarClasses) {
  using enum BattleGameManager::ExCondition;
  StartBattle();
  Master(UnitID::elaine).Rank1_Cost = 13;
  // 13 × 1.5 is 19.5, and the fraction is dropped: 18 is too little and 19 is enough.
  BattleGameManager::instance()->setExParam(static_cast<int>(AllyCost), 1.5f);
  UnitPanel& dear = PanelFor(UnitID::elaine);
  dear.SetCost(18);
  EXPECT_FALSE(dear.IsAvailable());
  dear.SetCost(19);
  EXPECT_TRUE(dear.IsAvailable());

  BattleGameManager::instance()->setExParam(static_cast<int>(ClassLimit), 25);
  UnitPanel& barred = PanelFor(UnitID::elaine);
  // With the highest cost in hand, only the class limit can make the panel unavailable.
  barred.SetCost(CostView::kMaxCost);
  EXPECT_FALSE(barred.IsAvailable());
}

TEST_F(HudTest, TheDragonComesCheaperWithEachAlly) {
  Master(UnitID::smallbarboros).Rank1_Cost = 25;
  UnitPanel& panel = PanelFor(UnitID::smallbarboros);
  Deploy(UnitID::elaine);
  panel.SetCost(0);
  EXPECT_EQ(panel.GetCost(), 15);
  Deploy(UnitID::gaia, {2, 3});
  panel.SetCost(0);
  // The reduction is not an even 10 for each ally, which would leave 5 here.
  EXPECT_EQ(panel.GetCost(), 1);
}

TEST_F(HudTest, TheTimerTicksInTenthsAndSurvivesNoDuration) {
  CircleTimer& timer = *PanelFor(UnitID::elaine).mCircleTimer;
  timer.StartTimer(10);
  timer.UpdateSub(0.5f);
  // After 0.5 s of 10 the ring still shows full, and after 1.5 s it shows 0.9 rather than 0.85.
  EXPECT_FLOAT_EQ(timer.mFg.mImage->FillAmount(), 1);
  timer.UpdateSub(1);
  EXPECT_FLOAT_EQ(timer.mFg.mImage->FillAmount(), 0.9f);

  // With no duration the share of time left would be 0 / 0, so the timer must fire and still give
  // a real number.
  timer.StartTimer(0);
  timer.UpdateSub(0);
  EXPECT_TRUE(timer.IsFired());
  EXPECT_FALSE(std::isnan(timer.mFg.mImage->FillAmount()));
}

// The bar of the built content, with a skill bar below it as a unit's layout adds one.
class LifeSkillBarTest : public CommonTest {
 protected:
  LifeSkillBarTest() {
    RegisterBattleComponents(Shared<ComponentRegistry>());
    Boot();
  }
};

TEST_F(LifeSkillBarTest, TheSkillBarIsYellowWhenReadyAndElseATealThatBrightensInWholeSteps) {
  auto& bar = Place<LifeSkillBar>(R"(
use: battle/life_bar
LifeSkillBar: {skill_bar: SkillBar}
children: [{name: SkillBar, SpriteRenderer: {}}]
)");
  const struct {
    float fill;
    bool ready;
    Color color;
  } cases[] = {
      {0, false, Color::FromBytes(0, 204, 166)},
      {0.5f, false, Color::FromBytes(0, 229, 210)},  // 89 × 0.5 falls to 44.
      {1, false, Color::FromBytes(0, 254, 255)},
      {0.4f, true, Color::FromBytes(255, 255, 0)},
  };
  for (const auto& [fill, ready, color] : cases) {
    bar.SetSkillValue(fill, ready);
    // A step of no time must already show the new value in full, without easing towards it.
    bar.UpdateSub(0);
    EXPECT_EQ(bar.skill_bar->color, color) << fill << " " << ready;
    EXPECT_EQ(bar.skill_bar->transform().Scale().x, fill);
  }
}

}  // namespace
}  // namespace hexwatch
