// The order in which the battle's two dispatchers call what is registered with them: higher priority first and, within
// one priority, the method that was registered last first.
#pragma once

#include <algorithm>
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

template <class... Arguments>
class DispatchList {
 public:
  using Method = Delegate<void(Arguments...)>;

  void Add(Method method, DispatchPriority priority) {
    const auto place = std::ranges::find_if(entries_, [=](const auto& entry) { return entry.mPriority <= priority; });
    entries_.insert(place, {std::move(method), priority});
  }

  // Removes one registration of the method, if it has any.
  void Remove(const Method& method) {
    const auto found = std::ranges::find(entries_, method, &MethodWithPriority::mMethod);
    if (found != entries_.end()) entries_.erase(found);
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
