#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <vector>

namespace hexwatch {
namespace {

using namespace std::chrono_literals;
using Clock = MainLoop::Clock;

// A loop on a clock that only moves when the loop sleeps or the frame takes time. Its window is minimised from
// `minimised_from` to `restored_at` steps, and it quits after `last_step`.
struct LoopRun {
  explicit LoopRun(Clock::duration frame_cost = 1ms) {
    MainLoop{.now = [this] { return now; },
             .sleep_until =
                 [this](Clock::time_point until) {
                   sleeps.push_back(until - now);
                   now = std::max(now, until);
                 },
             .pump_events = [] {},
             .step = [this] { ++steps; },
             .is_minimized = [this] { return steps >= minimised_from && steps < restored_at; },
             .draw =
                 [this, frame_cost] {
                   draws_at.push_back(steps);
                   now += frame_cost;
                 },
             .is_quitting = [this] { return steps >= last_step; }}
        .Run();
  }

  static constexpr int minimised_from = 60;
  static constexpr int restored_at = 180;
  static constexpr int last_step = 240;
  Clock::time_point now{};
  int steps = 0;
  std::vector<Clock::duration> sleeps;
  std::vector<int> draws_at;
};

TEST(MainLoopTest, SleepsBetweenFramesAndDrawsNothingWhileMinimised) {
  const LoopRun run;
  EXPECT_EQ(run.steps, LoopRun::last_step);
  // One sleep for each step, each but the first for the rest of a sixtieth of a second after a frame of 1 ms.
  ASSERT_EQ(run.sleeps.size(), static_cast<size_t>(LoopRun::last_step));
  for (size_t i = 1; i < run.sleeps.size(); ++i) EXPECT_GT(run.sleeps[i], 14ms) << i;
  // Sixty steps a second of real time, the last at the start of its sixtieth.
  EXPECT_EQ(run.now - Clock::time_point{}, (LoopRun::last_step - 1) * StepPacer::kStep + 1ms);

  for (const int step : run.draws_at)
    EXPECT_TRUE(step < LoopRun::minimised_from || step >= LoopRun::restored_at) << step;
  EXPECT_EQ(run.draws_at.size(),
            static_cast<size_t>(LoopRun::last_step - (LoopRun::restored_at - LoopRun::minimised_from)));
}

TEST(MainLoopTest, ASlowFrameSkipsDrawingNotSteps) {
  const LoopRun run(40ms);
  EXPECT_EQ(run.steps, LoopRun::last_step);
  EXPECT_LT(run.draws_at.size(), static_cast<size_t>(LoopRun::last_step / 2));
  EXPECT_GT(run.draws_at.size(), 0U);
}

}  // namespace
}  // namespace hexwatch
