// The timelines of the result overlay and the tiles of its pages.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/hit_test.h"
#include "scenes/gacha_shop/components.h"
#include "scenes/gacha_shop/gacha/scout_scene.h"
#include "scenes/gacha_shop/result/anim_stat.h"
#include "scenes/gacha_shop/result/gacha_result.h"
#include "scenes/gacha_shop/result/result_panel.h"
#include "support/common_test.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

TEST(CardTierTest, OnlyTheRaritiesOfTheTableGetAGoldOrSilverCard) {
  // Tiers do not rise with the rarity: 0 shares tier 3 with 6 and 7. The values 8, 99 and -1 lie
  // outside the table and must answer 0, as 1 and 2 do, instead of reading past its ends.
  const std::pair<int, int> cases[] = {{0, 3}, {1, 0}, {2, 0}, {3, 1},  {4, 2}, {5, 2},
                                       {6, 3}, {7, 3}, {8, 0}, {99, 0}, {-1, 0}};
  for (const auto& [rarity, tier] : cases) EXPECT_EQ(ScoutScene::CardTier(rarity), tier) << "rarity " << rarity;
}

TEST(AnimStatTest, EntersOnePhaseACallAndAnswersItsProgress) {
  // The list holds the phase lengths and the second argument is the wait: phase 1 runs from 2 to 3
  // and phase 2 from 3 to 3.5. Until Start is called the answer is -1, even for a timer past the
  // wait.
  AnimStat stat({1.0f, 0.5f}, 2.0f);
  EXPECT_EQ(stat.NextPhase(3.0f), -1) << "inactive";
  stat.Start();
  EXPECT_EQ(stat.NextPhase(1.5f), -1) << "before its wait";

  struct Call {
    float timer;
    int phase;
    bool trig;
    float progress;
  };
  // A late timer still enters only the next phase, and its progress runs past 1 until the following call.
  const Call calls[] = {
      {2.0f, 1, true, 0.0f},   {2.5f, 1, false, 0.5f}, {3.0f, 2, true, 0.0f},
      {3.25f, 2, false, 0.5f}, {9.0f, 3, false, 1.0f}, {9.5f, 3, false, 1.0f},
  };
  // The calls share one stat and depend on their order. At 3.25 phase 2 is 0.25 into its 0.5,
  // hence 0.5; at 9 the lengths are used up, so phase 3 answers 1. mTrig is true only on the call
  // that enters phase 1 or 2.
  for (const Call& call : calls) {
    const float progress = stat.NextPhase(call.timer);
    EXPECT_EQ(stat.mPhase, call.phase) << call.timer;
    EXPECT_EQ(stat.mTrig, call.trig) << call.timer;
    EXPECT_FLOAT_EQ(progress, call.progress) << call.timer;
  }
  EXPECT_TRUE(stat.IsFinished());

  // Reset also stops the stat and sets the time that Duration counts from: 12 - 10 = 2.
  stat.Reset(10);
  EXPECT_FALSE(stat.mActive);
  EXPECT_EQ(stat.mPhase, 0);
  EXPECT_FLOAT_EQ(stat.Duration(12), 2);
}

TEST(AnimStatTest, APhaseOfNoLengthIsOverAtOnce) {
  // A length of 0 cannot be divided by, so the progress has to be 1 straight away. The second call
  // finds no phase left and answers 1 as well.
  AnimStat stat({0.0f}, 0);
  stat.Start();
  EXPECT_FLOAT_EQ(stat.NextPhase(0), 1);
  EXPECT_FLOAT_EQ(stat.NextPhase(0), 1);
  EXPECT_TRUE(stat.IsFinished());
}

// Holds a bare panel with one class object and six stars, so that expected places follow from the
// numbers in this layout and not from the real tile.
class ResultPanelTest : public EngineTest {
 protected:
  ResultPanelTest() {
    RegisterGachaShopComponents(Shared<ComponentRegistry>());
    panel = Build(R"(
size: [160, 360]
ResultPanel: {mRtfClass: Class, mRtfStars: "Star_*"}
children:
  - {name: Class, at: [0, -240]}
  - {name: Star_$n, repeat: 6, at: [0, -150]}
)")
                .GetComponent<ResultPanel>();
    // The tile's pictures and texts are left unbound: these tests look at its places only.
    std::vector<testing::Matcher<const std::string&>> unbound;
    for (const char* field :
         {"mObjNew", "mImgBG", "mImgClassIcon", "mImgMemory", "mImgCharacter", "mTmpNameText", "mTmpMemoryText"}) {
      unbound.push_back(testing::HasSubstr(fmt::format("ResultPanel: {}: a required reference is not bound", field)));
    }
    // Exactly these seven errors may appear: a class or star reference that failed to bind would
    // add one and show up here.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(unbound));
  }

  // Lists the x of active stars only, so the length of the result is also the number of stars
  // shown.
  std::vector<float> ShownStarsX() const {
    std::vector<float> xs;
    for (const auto& star : panel->mRtfStars) {
      if (star->IsActive()) xs.push_back(star->transform().AnchoredPosition().x);
    }
    return xs;
  }

  ResultPanel* panel = nullptr;
};

TEST_F(ResultPanelTest, StarsAreCentredAndRarityZeroAndSevenAreKeptInRange) {
  struct Case {
    int rarity;
    std::vector<float> xs;
  };
  // Neighbours stand 26 apart around 0, so the first of n stars is at -13 * (n - 1), which gives
  // -52 for five. Rarity 0 is shown as one star and 7 as six, the number of star objects there
  // are.
  const Case cases[] = {
      {1, {0}},
      {2, {-13, 13}},
      {5, {-52, -26, 0, 26, 52}},
      {6, {-65, -39, -13, 13, 39, 65}},
      {7, {-65, -39, -13, 13, 39, 65}},
      {0, {0}},
  };
  for (const Case& c : cases) {
    panel->setStarNum(c.rarity);
    EXPECT_EQ(ShownStarsX(), c.xs) << "rarity " << c.rarity;
    // Hidden stars are checked too: centring may move x but must leave the layout's y alone.
    for (const auto& star : panel->mRtfStars) EXPECT_FLOAT_EQ(star->transform().AnchoredPosition().y, -150);
  }
}

// Uses the real tile layout in a booted game, since these tests measure places on the screen.
class ResultTileTest : public CommonTest {
 protected:
  ResultTileTest() {
    RegisterGachaShopComponents(Shared<ComponentRegistry>());
    Boot();
  }
};

TEST_F(ResultTileTest, SixStarsStayOnTheTileAndEachRarityHasItsExactColour) {
  auto& tile = Place<ResultPanel>("{use: gacha/result_tile}");
  tile.setStarNum(6);
  // A step passes before measuring, so that the rects belong to the row of six stars.
  Step();
  const Rect frame = *ScreenRectOf(*tile.object().FindChild("Frame"));
  for (const auto& star : tile.mRtfStars) {
    const Rect rect = *ScreenRectOf(*star);
    EXPECT_GE(rect.min.x, frame.min.x);
    EXPECT_LE(rect.max.x, frame.max.x);
  }
  // One colour for each rarity from 0 to 7, by index. Vector equality allows no tolerance, so the
  // values must match to the last bit.
  const std::vector<Color> colours{{0.79f, 0.79f, 0.79f, 1}, {0.33f, 0.33f, 0.33f, 1}, {0.19f, 0.57f, 0, 1},
                                   {0, 0.25f, 0.61f, 1},     {0.47f, 0.1f, 0.36f, 1},  {0.87f, 0.76f, 0.05f, 1},
                                   {0.98f, 0.47f, 0, 1},     {0.05f, 0.05f, 0.05f, 1}};
  EXPECT_EQ(tile.RARITY_COLOR, colours);
}

// A page of ten tiles or of eleven stands in the middle of the screen, under the ring, whatever its width.
TEST_F(ResultTileTest, APageOfTilesStandsUnderTheRingAtEveryWidth) {
  // Ten drawn units, which the overlay begins to show as soon as it is ready.
  Common().keepGachaData.GachaResultList.assign(10, UnitID{3001});
  // The three lists run in parallel with one entry for each drawn unit, so they are given the same
  // length.
  Common().keepGachaData.RankList.assign(10, 1);
  Common().keepGachaData.IsNewList.assign(10, true);
  GameObject& scene = Place("{use: scenes/GachaResult, anchor: fill}");
  GachaResult& overlay = *scene.GetComponentInChildren<GachaResult>();
  // The sizes cover the ratios 16:9, 20:9, 16:10 and 4:3.
  for (const Vec2& pixels : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1680, 1050), Vec2(1440, 1080)}) {
    Screen::SetSize(pixels);
    for (const int count : {10, 11}) {
      for (int k = 0; k < count; ++k) {
        ResultPanel& tile = *overlay.mResultPanel[k];
        count == 10 ? tile.Set10Position(k) : tile.Set11Position(k);
        // Full progress puts the tile at the end of its slide; anything less would measure it on
        // the way.
        tile.SetProgress(1);
      }
      Step();
      const float left = ScreenRectOf(overlay.mResultPanel[0]->object())->min.x;
      const float right = ScreenRectOf(overlay.mResultPanel[count - 1]->object())->max.x;
      const float ring = ScreenRectOf(*scene.Find("Halo"))->Center().x;
      // The row's middle lies halfway between the first tile's left edge and the last one's right
      // edge, with a pixel allowed for rounding.
      EXPECT_NEAR((left + right) / 2, ring, 1) << count << " tiles at " << pixels.x << " x " << pixels.y;
      EXPECT_NEAR(ring, pixels.x / 2, 1);
    }
  }
}

TEST_F(ResultPanelTest, TilesSlideInFromEitherSideAndEndInTheirRow) {
  // The index decides x and the progress decides y, so x stays at 525 through the whole slide.
  panel->Set10Position(2);
  panel->SetProgress(0);
  EXPECT_EQ(panel->transform().AnchoredPosition(), Vec2(525, 300));
  EXPECT_FLOAT_EQ(panel->mRtfClass->transform().AnchoredPosition().y, -900);
  // Reversing flips the side that both parts start from: the tile comes from -300 instead of 300,
  // the class object from 900 instead of -900. Halfway, the tile is at -150 and the class object
  // at (900 - 240) / 2 = 330; at 1 both directions end in the same places.
  panel->SetProgressReverse(true);
  panel->SetProgress(0.5f);
  EXPECT_EQ(panel->transform().AnchoredPosition(), Vec2(525, -150));
  EXPECT_FLOAT_EQ(panel->mRtfClass->transform().AnchoredPosition().y, 450 - 120);
  panel->SetProgress(1);
  EXPECT_EQ(panel->transform().AnchoredPosition(), Vec2(525, 0));
  EXPECT_FLOAT_EQ(panel->mRtfClass->transform().AnchoredPosition().y, -240);
  panel->Set11Position(0);
  EXPECT_FLOAT_EQ(panel->transform().AnchoredPosition().x, 87.5f);
}

}  // namespace
}  // namespace hexwatch
