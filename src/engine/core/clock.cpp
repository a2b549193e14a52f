/*
 * Advances engine time by one fixed step per call, and reads the date from the system or, once
 * `SetVirtual` has been called, from the step count.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace hexwatch {
namespace {

// Multiplies before it divides, so rounding does not add up: 1 step gives 16 ms, but 90 steps give
// exactly 1500.
Milliseconds SteppedTime() { return Milliseconds(Time::FrameCount() * 1000 / kStepsPerSecond); }

}  // namespace

void Time::BeginStep() {
  ++frame_count_;
  delta_ = kStepSeconds * scale_;
  now_ += delta_;
}

DateTime WallClock::UtcNow() {
  const WallClock* clock = FindShared<WallClock>();
  if (clock && clock->virtual_origin_) return *clock->virtual_origin_ + SteppedTime();
  return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
}

Milliseconds WallClock::LocalOffset() {
  const WallClock* clock = FindShared<WallClock>();
  if (clock && clock->virtual_origin_) return clock->virtual_offset_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::SetVirtual(DateTime now, Milliseconds local_offset) {
  WallClock& clock = Shared<WallClock>();
  // `UtcNow` adds all steps since the start, so those already taken are subtracted here.
  clock.virtual_origin_ = now - SteppedTime();
  clock.virtual_offset_ = local_offset;
}

}  // namespace hexwatch
