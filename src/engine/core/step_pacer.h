// Turns real time into whole steps. A slow machine skips drawing, not steps; one that falls further behind than it may
// catch up lets the game slow down instead.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"

namespace hexwatch {

class StepPacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kMostStepsAtOnce = 5;
  static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / kStepsPerSecond;

  explicit StepPacer(Clock::time_point start) : next_step_(start) {}

  // How many steps to take now.
  int TakeDueSteps(Clock::time_point now) {
    if (now < next_step_) return 0;
    const auto due = (now - next_step_) / kStep + 1;
    next_step_ += due * kStep;
    return static_cast<int>(std::min<decltype(+due)>(due, kMostStepsAtOnce));
  }

  Clock::time_point NextStep() const { return next_step_; }

 private:
  Clock::time_point next_step_;
};

}  // namespace hexwatch
