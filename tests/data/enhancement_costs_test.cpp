// The coins that the level panel shows and the server charges for experience.
#include "data/enhancement_costs.h"

#include <gtest/gtest.h>

namespace hexwatch {
namespace {

TEST(EnhancementCostsTest, ExperienceCostsAFloatTenthMoreRoundedDown) {
  struct Case {
    int exp;
    int coins;
  };
  // From about a million and a half on, the single-precision product rounds one above the exact 1.1 times.
  const Case cases[] = {{-5, 0}, {0, 0}, {3, 3}, {10, 11}, {100, 110}, {1572868, 1730154}, {1572869, 1730156}};
  for (const Case& c : cases) EXPECT_EQ(ExpUpCost(c.exp), c.coins) << c.exp;
}

}  // namespace
}  // namespace hexwatch
