// The repeat of a held plus or minus button.
#include "framework/panel/hold_repeat.h"

#include <gmock/gmock.h>

#include <vector>

namespace hexwatch {
namespace {

// The waits between the steps that come while the button is held from 0 to `until_ms`, polled every millisecond.
std::vector<int> WaitsMs(HoldRepeat& hold, int until_ms) {
  std::vector<int> waits;
  int last = 0;
  for (int now = 1; now <= until_ms; ++now) {
    if (!hold.Due(now / 1000.0)) continue;
    waits.push_back(now - last);
    last = now;
  }
  return waits;
}

TEST(HoldRepeatTest, StepsComeSoonerAndSoonerWhileHeld) {
  HoldRepeat hold;
  EXPECT_EQ(hold.Press("PlusButton_1", 0), "PlusButton_1");
  // After 500 ms, then 450, 400 and 350 later, each to the millisecond.
  const auto near = [](int ms) { return testing::AllOf(testing::Ge(ms), testing::Le(ms + 1)); };
  EXPECT_THAT(WaitsMs(hold, 1990), testing::ElementsAre(near(500), near(450), near(400), near(350)));
}

TEST(HoldRepeatTest, LeavingTheButtonPausesAndReleasingEnds) {
  HoldRepeat hold;
  hold.Press("MinusButton_2", 0);
  hold.Exit("PlusButton_1");  // Another button: nothing changes.
  EXPECT_TRUE(hold.Due(0.5));
  hold.Exit("MinusButton_2");
  EXPECT_FALSE(hold.Due(2));
  hold.Enter("MinusButton_2");
  EXPECT_EQ(hold.Due(2), "MinusButton_2");  // The wait of 450 ms has long passed.
  EXPECT_FALSE(hold.Due(2.3));
  hold.Release();
  EXPECT_FALSE(hold.Due(5));
  hold.Enter("MinusButton_2");
  EXPECT_FALSE(hold.Due(6));
}

}  // namespace
}  // namespace hexwatch
