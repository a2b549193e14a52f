// The repeat of a plus or minus button that is held down: a step at the press, the next 500 ms later, and then each
// one 50 ms sooner than the one before, down to one every 50 ms and at most one a step. Moving the pointer off the
// button pauses the repeat without resetting it; releasing ends it. The panel passes its button hooks on, runs its
// step for the name that Press or Due answers, and chooses the clock, which it gives in whole milliseconds so that a
// wait is due on the very step at which that much time has passed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexwatch {

class HoldRepeat {
 public:
  static constexpr int kFirstIntervalMs = 500;
  static constexpr int kIntervalStepMs = 50;

  // Answers the name, for the step that the press itself makes.
  const std::string& Press(std::string name, std::int64_t now_ms) {
    held_name_ = std::move(name);
    is_down_ = is_over_ = true;
    last_step_ = now_ms;
    interval_ms_ = kFirstIntervalMs;
    return held_name_;
  }
  void Release() {
    is_down_ = is_over_ = false;
    held_name_.clear();
  }
  void Enter(std::string_view name) {
    if (is_down_ && name == held_name_) is_over_ = true;
  }
  void Exit(std::string_view name) {
    if (is_down_ && name == held_name_) is_over_ = false;
  }

  // The held button's name when its next step is due; the wait for the one after begins now.
  std::optional<std::string> Due(std::int64_t now_ms) {
    if (!is_down_ || !is_over_ || now_ms - last_step_ < interval_ms_) return std::nullopt;
    last_step_ = now_ms;
    if (interval_ms_ > kIntervalStepMs) interval_ms_ -= kIntervalStepMs;
    return held_name_;
  }

 private:
  std::string held_name_;
  bool is_down_ = false;
  bool is_over_ = false;
  std::int64_t last_step_ = 0;
  int interval_ms_ = kFirstIntervalMs;
};

}  // namespace hexwatch
