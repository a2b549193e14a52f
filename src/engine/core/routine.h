// Routines: work that is spread over steps, written as a coroutine.
//
//   Routine Banner::Play() {
//     co_await WaitUntil([&] { return picture_loaded; });
//     co_await SlideIn();   // another routine, which runs in place
//     co_await WaitSeconds(2);
//   }
//
// The first stretch runs inside the start call and each later one in its own step. A routine ends with its owner, and
// may be stopped at any time, also from inside itself. Take parameters by value, since they must outlive the call, and
// make a routine a method rather than a lambda, whose captures would not.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace hexwatch {

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    RunningRoutine* running = nullptr;
    Frame caller;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RunningRoutine;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Something to `co_await`. It is asked once a step whether it is over.
class Wait {
 public:
  virtual bool IsOver() = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiting);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

class WaitFrames : public Wait {
 public:
  explicit WaitFrames(int count) : left_(count) {}
  bool await_ready() const { return left_ <= 0; }
  bool IsOver() override { return --left_ <= 0; }

 private:
  int left_;
};

inline WaitFrames NextFrame() { return WaitFrames(1); }

// Follows the time scale, and takes at least one step.
class WaitSeconds : public Wait {
 public:
  explicit WaitSeconds(float seconds) : left_(seconds) {}
  bool IsOver() override;

 private:
  double left_;
};

// Ignores the time scale.
WaitFrames WaitUnscaledSeconds(float seconds);

// Does not wait at all when the condition already holds.
template <class Condition>
class WaitUntil : public Wait {
  // GCC 12 destroys the captures of a temporary inside a co_await twice.
  static_assert(std::is_trivially_destructible_v<Condition>,
                "Capture by reference: the routine keeps its variables alive");

 public:
  explicit WaitUntil(Condition condition) : condition_(condition) {}
  bool await_ready() { return IsOver(); }
  bool IsOver() override { return static_cast<bool>(condition_()); }

 private:
  Condition condition_;
};

template <class Condition>
auto WaitWhile(Condition condition) {
  return WaitUntil([condition] { return !condition(); });
}

// A routine that has been started.
class RunningRoutine : public Trackable {
 public:
  RunningRoutine(const Trackable* owner, Routine routine);

  // From inside the routine, this takes effect at its next wait.
  void Stop();

 private:
  friend class Routine;
  friend class RoutineScheduler;
  friend class Wait;

  void Resume();

  Handle<const Trackable> owner_;
  Routine routine_;
  Routine::Frame innermost_;
  Wait* wait_ = nullptr;
  std::int64_t last_step_ = 0;
  bool executing_ = false;
  bool stopped_ = false;
};

// Reads as null once the routine has finished or was stopped, so `co_await WaitWhile([&] { return handle; })` joins it.
using RoutineHandle = Handle<RunningRoutine>;

// Does nothing for an empty handle.
void StopRoutine(const RoutineHandle& routine);

// `Shared<RoutineScheduler>()`. Components start theirs with Component::StartRoutine.
class RoutineScheduler {
 public:
  RoutineHandle Start(const Trackable* owner, Routine routine);
  void StopAllOf(const Trackable* owner);
  // Resumes, in the order of their starts, the routines whose wait is over.
  void Step();

 private:
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace hexwatch
