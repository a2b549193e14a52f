/*
 * Paces the steps with a StepPacer and does all else through the caller's callbacks.
 */
#include "app/main_loop.h"

namespace hexwatch {

void MainLoop::Run() const {
  StepPacer pacer(now());
  while (!is_quitting()) {
    sleep_until(pacer.NextStep());
    pump_events();
    // Quitting is tested before each step, so when three are due and the first one quits, the
    // other two are not taken.
    for (int due = pacer.TakeDueSteps(now()); due > 0 && !is_quitting(); --due) step();
    if (is_minimized()) continue;
    draw();
  }
}

}  // namespace hexwatch
