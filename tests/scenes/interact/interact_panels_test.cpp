/*
 * Builds the interaction's small panels from inline layouts and checks what they show: the favour
 * gauge with its bonus texts and its count-up, the stars of a character row, and the lock state of
 * a still. Each test sets values through the panel's own methods and reads the result back from
 * the child objects that the layout binds by name. Only the count-up needs engine steps; the other
 * values are compared right after the call that sets them.
 */
#include "scenes/story/interact/interact_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "scenes/story/interact/ui_interact_character_select.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

class InteractPanelsTest : public EngineTest {
 protected:
  InteractPanelsTest() { Shared<ComponentRegistry>().Add<FavoriteControl, FavSelectPanel, StillPanel>(); }

  FavoriteControl& Gauge() {
    GameObject& root = Build(R"(
name: Gauge
FavoriteControl: {mTmpFavValue: Value, mTmpFavBonusTextBase: Base, mTmpFavBonusTextLight: Light, mRtfBar: Bar}
children:
  - {name: Value, RichText: {}}
  - {name: Base, RichText: {}}
  - {name: Light, RichText: {}}
  - {name: Bar}
)");
    return *root.GetComponent<FavoriteControl>();
  }

  static std::string Text(const FavoriteControl& gauge, const char* name) {
    return gauge.object().Find(name)->GetComponent<RichText>()->Text();
  }
};

TEST_F(InteractPanelsTest, TheLightTextShowsExactlyTheBonusesReached) {
  FavoriteControl& gauge = Gauge();
  gauge.SetBonusText("A", "B", "C");
  EXPECT_EQ(Text(gauge, "Base"), "A, B, C");
  // Text after the alpha tag is transparent, so the reached bonuses stand before it and the rest
  // follow it unseen. A is dark at 29 and lit at 30, 50 adds B and 100 adds C. With none reached
  // the hidden part starts with a separator, so that the tag can stand in front of everything.
  const struct {
    int value;
    const char* light;
  } cases[] = {
      {0, "<alpha=#00>, A, B, C"}, {29, "<alpha=#00>, A, B, C"}, {30, "A<alpha=#00>, B, C"},
      {45, "A<alpha=#00>, B, C"},  {50, "A, B<alpha=#00>, C"},   {100, "A, B, C<alpha=#00>"},
  };
  for (const auto& [value, light] : cases) {
    gauge.SetFavValue(value, false);
    EXPECT_EQ(Text(gauge, "Light"), light) << value;
  }

  // An empty bonus drops out of both texts together with its separator. At 60 the second bonus is
  // reached but has no text, so only A is lit.
  gauge.SetBonusText("A", "", "C");
  EXPECT_EQ(Text(gauge, "Base"), "A, C");
  gauge.SetFavValue(60, false);
  EXPECT_EQ(Text(gauge, "Light"), "A<alpha=#00>, C");
}

// 0.53 and 0.59 in floats fall just short of 53 and 59 when multiplied back.
TEST_F(InteractPanelsTest, TheGaugeAtRestShowsTheExactValueAndCountsUpThroughEveryOneBetween) {
  FavoriteControl& gauge = Gauge();
  for (const int value : {0, 7, 29, 53, 58, 59, 99, 100}) {
    gauge.SetFavValue(value, false);
    EXPECT_EQ(Text(gauge, "Value"), std::to_string(value));
  }

  // The start is set without animation, so that the count-up runs from 20 whatever the loop above
  // left behind.
  gauge.SetFavValue(20, false);
  gauge.SetFavValue(80, true);
  std::vector<int> seen;
  int steps = 0;
  // The limit of 600 steps ends the loop if the gauge never arrives at 80.
  while (Text(gauge, "Value") != "80" && steps < 600) {
    Step();
    ++steps;
    const int shown = std::stoi(Text(gauge, "Value"));
    // A value usually stays for more than one step, so only changes are recorded. Sixty values in
    // about 120 steps leave two steps for each on average, and none has to be skipped.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_NEAR(steps, 120, 1);  // Two seconds at 60 steps a second.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 80);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);
  EXPECT_EQ(gauge.object().Find("Bar")->transform().Scale().x, 0.8f);
}

TEST_F(InteractPanelsTest, StarsShowTheRarityAndStayCentred) {
  // Star_* binds the seven repeated stars as one list, and the dot binds the row itself, which
  // carries the Button.
  GameObject& root = Build(R"(
name: Row
FavSelectPanel:
  mImgClassImage: Class
  mRtfRarityStarOffset: Stars
  mObjRarityStar: Star_*
  mImgCharacterImage: Card
  mTmpLvText: Lv
  mTmpFavText: Fav
  mTmpFavLabel: FavLabel
  mTmpNameText: Name
  mBtnPanel: .
Button: {}
children:
  - {name: Class, Image: {}}
  - {name: Card, Image: {}}
  - {name: Lv, RichText: {}}
  - {name: Fav, RichText: {}}
  - {name: FavLabel, RichText: {}}
  - {name: Name, RichText: {}}
  - name: Stars
    anchor: left
    size: [280, 40]
    children: [{name: Star_$i, repeat: 7}]
)");
  auto& row = *root.GetComponent<FavSelectPanel>();
  const auto shown = [&] {
    int count = 0;
    for (const Handle<GameObject>& star : row.mObjRarityStar) count += star->IsActive();
    return count;
  };
  // The 280 wide row gives each of its seven stars 40, and the offset moves by half of that for
  // each hidden star: x = (7 - stars) * 20. Three stars give 80 and none gives 140. A rarity of 9
  // is held to seven stars and -2 to none.
  const struct {
    int rarity, stars;
    float x;
  } cases[] = {{3, 3, 80}, {7, 7, 0}, {9, 7, 0}, {0, 0, 140}, {-2, 0, 140}};
  for (const auto& [rarity, stars, x] : cases) {
    row.SetRarity(rarity);
    EXPECT_EQ(shown(), stars) << rarity;
    EXPECT_FLOAT_EQ(row.mRtfRarityStarOffset->transform().AnchoredPosition().x, x) << rarity;
  }
}

TEST_F(InteractPanelsTest, AStillPlaysOnlyUnlockedAndWithALabel) {
  GameObject& root = Build(R"(
name: Still
StillPanel: {mObjLockGroup: Lock, mObjNotAvailableGroup: Soon, mTmpStillText: Text, mStillID: 2}
children:
  - {name: Lock}
  - {name: Soon}
  - {name: Text, RichText: {}}
)");
  auto& still = *root.GetComponent<StillPanel>();
  still.SetStillData("Still_1_2");
  still.Lock();
  EXPECT_FALSE(still.IsAvailable());
  EXPECT_TRUE(root.Find("Lock")->IsActive());
  still.UnLock();
  EXPECT_TRUE(still.IsAvailable());
  EXPECT_FALSE(root.Find("Soon")->IsActive());
  // Besides showing the "Soon" group, this clears the label set above, so the still stays
  // unavailable although it was unlocked.
  still.SetNotAvailable();
  EXPECT_FALSE(still.IsAvailable());
  EXPECT_TRUE(root.Find("Soon")->IsActive());
  EXPECT_EQ(still.GetStillData(), "");
}

}  // namespace
}  // namespace hexwatch
