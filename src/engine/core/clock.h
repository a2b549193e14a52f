// The two clocks. Engine time counts steps; the wall clock tells the date. Nothing else in the game asks the system for
// the time, so a run with a virtual wall clock repeats exactly.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/instances.h"

namespace hexwatch {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

class Time {
 public:
  // The seconds that this step stands for: kStepSeconds times the scale that held when it began.
  static float Delta() { return Shared<Time>().delta_; }
  static constexpr float UnscaledDelta() { return kStepSeconds; }
  // Seconds since the start.
  static double Now() { return Shared<Time>().now_; }
  static double UnscaledNow() { return static_cast<double>(FrameCount()) / kStepsPerSecond; }
  // The same in whole milliseconds, for waits that must come on the first step at which they are due: a wait of 27
  // steps is 450 ms here, where in seconds it would read as a hair less.
  static std::int64_t UnscaledNowMs() { return FrameCount() * 1000 / kStepsPerSecond; }
  static std::int64_t FrameCount() { return Shared<Time>().frame_count_; }

  static float Scale() { return Shared<Time>().scale_; }
  static void SetScale(float scale) { Shared<Time>().scale_ = scale; }

  void BeginStep();

 private:
  std::int64_t frame_count_ = 0;
  double now_ = 0;
  float scale_ = 1;
  float delta_ = kStepSeconds;
};

class WallClock {
 public:
  static DateTime UtcNow();
  // What the device's zone adds to UTC.
  static Milliseconds LocalOffset();
  static DateTime LocalNow() { return UtcNow() + LocalOffset(); }

  // From now on the clock reads `now` plus the steps taken since, in a zone at `local_offset`.
  static void SetVirtual(DateTime now, Milliseconds local_offset = {});

 private:
  std::optional<DateTime> virtual_origin_;
  Milliseconds virtual_offset_{};
};

}  // namespace hexwatch
