/*
 * Drives each started routine as a chain of coroutine frames, of which only the innermost is
 * resumed. Awaiting another routine makes its frame the innermost, and its end hands control back
 * to the caller. The scheduler runs the first stretch in Start and later ones in Step.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

// Keeps rounding from adding a step to a wait that is a whole number of steps long.
constexpr float kSlackSeconds = 1e-5f;

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine has no caller; the empty coroutine then returns control to Resume.
  if (!promise.caller || promise.running->stopped_) return std::noop_coroutine();
  return promise.running->innermost_ = promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  RunningRoutine* running = caller.promise().running;
  if (running->stopped_) return std::noop_coroutine();
  frame_.promise().running = running;
  frame_.promise().caller = caller;
  return running->innermost_ = frame_;
}

// The wait lives in the suspended frame, so the pointer holds until that frame goes on.
void Wait::await_suspend(Routine::Frame waiting) { waiting.promise().running->wait_ = this; }

bool WaitSeconds::IsOver() {
  left_ -= Time::Delta();
  return left_ <= kSlackSeconds;
}

WaitFrames WaitUnscaledSeconds(float seconds) {
  // At 60 steps a second, 0.5 seconds becomes 29.9994 and rounds up to 30 steps; zero still waits
  // for one.
  return WaitFrames(std::max(CeilToInt((seconds - kSlackSeconds) * kStepsPerSecond), 1));
}

RunningRoutine::RunningRoutine(const Trackable* owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)), innermost_(routine_.frame_) {
  innermost_.promise().running = this;
}

void RunningRoutine::Stop() {
  stopped_ = true;
  ExpireHandles();
  // A frame cannot be destroyed while it executes, so Resume calls Stop again once it has
  // suspended.
  if (!executing_ && routine_.frame_) std::exchange(routine_.frame_, nullptr).destroy();
}

void RunningRoutine::Resume() {
  last_step_ = Time::FrameCount();
  executing_ = true;
  // The order matters: IsOver runs a caller's condition, which may itself stop this routine.
  if ((!wait_ || wait_->IsOver()) && !stopped_) innermost_.resume();
  executing_ = false;
  if (stopped_ || routine_.frame_.done()) Stop();
}

void StopRoutine(const RoutineHandle& routine) {
  if (routine) routine->Stop();
}

RoutineHandle RoutineScheduler::Start(const Trackable* owner, Routine routine) {
  RunningRoutine* running = routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  running->Resume();
  return running;
}

void RoutineScheduler::StopAllOf(const Trackable* owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner_ == owner) routines_[i]->Stop();
  }
}

void RoutineScheduler::Step() {
  // By index: a routine may start others.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& routine = *routines_[i];
    if (!routine.owner_) routine.Stop();
    // A routine started during this step has already run its first stretch and waits for the next
    // step.
    if (!routine.stopped_ && routine.last_step_ != Time::FrameCount()) routine.Resume();
  }
  // Erasing waits until the loop is over, so that the indexes stay valid.
  std::erase_if(routines_, [](const auto& routine) { return routine->stopped_; });
}

}  // namespace hexwatch
