// The order in which the battle's two dispatchers call what is registered with them: higher priority first and, within
// one priority, the method that was registered last first.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

namespace hexwatch {

enum class DispatchPriority {
  HIGHEST = 8'000'000,
  CAMERA = 7'000'000,
  HIGH = 6'000'000,
  NORMAL = 4'000'000,
  LOW = 2'000'000,
  LOWEST = 0,
};

constexpr std::string_view PriorityName(DispatchPriority priority) {
  switch (priority) {
    case DispatchPriority::HIGHEST:
      return "HIGHEST";
    case DispatchPriority::CAMERA:
      return "CAMERA";
    case DispatchPriority::HIGH:
      return "HIGH";
    case DispatchPriority::NORMAL:
      return "NORMAL";
    case DispatchPriority::LOW:
      return "LOW";
    case DispatchPriority::LOWEST:
      return "LOWEST";
  }
  return "";
}

template <class... Arguments>
class DispatchList {
 public:
  using Method = Delegate<void(Arguments...)>;

  void Add(Method method, DispatchPriority priority) {
    const auto place = std::ranges::find_if(entries_, [=](const auto& entry) { return entry.mPriority <= priority; });
    entries_.insert(place, {std::move(method), priority});
  }

  // Removes one registration of the method, if it has any, and answers its priority.
  std::optional<DispatchPriority> Remove(const Method& method) {
    const auto found = std::ranges::find(entries_, method, &MethodWithPriority::mMethod);
    if (found == entries_.end()) return std::nullopt;
    const DispatchPriority priority = found->mPriority;
    entries_.erase(found);
    return priority;
  }

  void Clear() { entries_.clear(); }

  // Runs a snapshot: what a method adds or removes counts from the next run.
  void Run(Arguments... arguments) const {
    for (const MethodWithPriority& entry : std::vector(entries_)) entry.mMethod(arguments...);
  }

 private:
  struct MethodWithPriority {
    Method mMethod;
    DispatchPriority mPriority;
  };

  std::vector<MethodWithPriority> entries_;
};

}  // namespace hexwatch
