#include <gtest/gtest.h>

#include "scenes/outgame/select_story/ui_select_story.h"

namespace hexwatch {
namespace {

// Where the story row comes to rest for a banner, on the 1920-wide screen: centred when the row can scroll that far,
// and never past either end of the row.
TEST(StoryBannerCentreTest, CentresWithinTheRow) {
  struct Case {
    int count;
    int index;
    float expected;
  };
  // Banners 720 wide, 48 apart, with 48 of padding at each end: the row is 4 × 720 + 3 × 48 + 96 = 3120 wide.
  const Case cases[] = {
      {4, 0, 0},      // The first banner cannot come further right than the row's start.
      {4, 1, -192},   // 720 × 2 − 360 − 960 + 48 + 24.
      {4, 2, -960},   // One banner and one gap further.
      {4, 3, -1200},  // 1728 would be past the row's end, which lies 1200 beyond the screen.
      {2, 1, 0},      // A row narrower than the screen never scrolls.
      {1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(UISelectStory::CenterTarget(720, c.count, c.index, 48, 48, 48), c.expected)
        << c.count << " banners, index " << c.index;
  }
}

}  // namespace
}  // namespace hexwatch
