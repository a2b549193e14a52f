// The repeat of a held plus or minus button.
#include "framework/panel/hold_repeat.h"

#include "engine/core/clock.h"

#include <gmock/gmock.h>

#include <vector>

namespace hexwatch {
namespace {

// The waits between the steps that come while the button is held from 0 to `until_ms`, polled every millisecond.
std::vector<int> WaitsMs(HoldRepeat& hold, int until_ms) {
  std::vector<int> waits;
  int last = 0;
  for (int now = 1; now <= until_ms; ++now) {
    if (!hold.Due(now)) continue;
    waits.push_back(now - last);
    last = now;
  }
  return waits;
}

TEST(HoldRepeatTest, StepsComeSoonerAndSoonerWhileHeld) {
  HoldRepeat hold;
  EXPECT_EQ(hold.Press("PlusButton_1", 0), "PlusButton_1");
  // After 500 ms, then 450, 400 and 350 later, each to the millisecond.
  EXPECT_THAT(WaitsMs(hold, 1990), testing::ElementsAre(500, 450, 400, 350));
}

TEST(HoldRepeatTest, OnTheStepClockEachWaitEndsOnTheStepThatCompletesIt) {
  // Every wait is a whole number of 60 Hz steps (450 ms are 27), so no step may come late, and lateness would add up.
  HoldRepeat hold;
  const auto now_ms = [](int step) { return std::int64_t{step} * 1000 / kStepsPerSecond; };
  hold.Press("PlusButton", now_ms(7));
  std::vector<int> waits;
  int last = 7;
  for (int step = 8; step <= 7 + 210; ++step) {
    if (!hold.Due(now_ms(step))) continue;
    waits.push_back(step - last);
    last = step;
  }
  std::vector<int> expected{30, 27, 24, 21, 18, 15, 12, 9, 6};
  expected.resize(25, 3);  // Then every 50 ms, until the 210 steps are over.
  EXPECT_EQ(waits, expected);
}

TEST(HoldRepeatTest, LeavingTheButtonPausesAndReleasingEnds) {
  HoldRepeat hold;
  hold.Press("MinusButton_2", 0);
  hold.Exit("PlusButton_1");  // Another button: nothing changes.
  EXPECT_TRUE(hold.Due(500));
  hold.Exit("MinusButton_2");
  EXPECT_FALSE(hold.Due(2000));
  hold.Enter("MinusButton_2");
  EXPECT_EQ(hold.Due(2000), "MinusButton_2");  // The wait of 450 ms has long passed.
  EXPECT_FALSE(hold.Due(2300));
  hold.Release();
  EXPECT_FALSE(hold.Due(5000));
  hold.Enter("MinusButton_2");
  EXPECT_FALSE(hold.Due(6000));
}

}  // namespace
}  // namespace hexwatch
