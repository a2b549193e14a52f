// The program's loop on real time: it sleeps until the next step is due, takes the steps that are due, and draws a
// frame after them, but none while the window is minimised.
#pragma once

#include <functional>

#include "engine/core/step_pacer.h"

namespace hexwatch {

struct MainLoop {
  using Clock = StepPacer::Clock;

  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  std::function<void(Clock::time_point)> sleep_until;
  std::function<void()> pump_events;
  std::function<void()> step;
  std::function<bool()> is_minimized;
  std::function<void()> draw;  // and show the frame
  std::function<bool()> is_quitting;

  void Run() const;
};

}  // namespace hexwatch
