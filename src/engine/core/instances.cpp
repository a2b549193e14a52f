/*
 * Each thread has a chain of Instances objects linked through outer_, and the newest answers Find
 * and Add. A lookup tries the small table of recent finds before the map. Only by_age_ owns the
 * instances.
 */
#include "engine/core/instances.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

thread_local Instances* current = nullptr;

}  // namespace

Instances::Instances() : outer_(std::exchange(current, this)) {}

Instances::~Instances() {
  // A destructor may still reach for an instance, and so make one; that goes next.
  while (!by_age_.empty()) {
    // The instance dies at the end of this pass, once the list, the map and the table have let go
    // of it. Its destructor can therefore call Add, and Find never answers an instance being
    // destroyed.
    const auto newest = std::move(by_age_.back());
    by_age_.pop_back();
    by_type_.erase(newest.first);
    if (Recent& recent = recent_[RecentIndex(newest.first)]; recent.type == newest.first) recent = {};
  }
  // Comes last, because the destructors above still look instances up in this object.
  current = outer_;
}

void* Instances::Find(TypeId type) {
  if (!current) return nullptr;
  Recent& recent = current->recent_[RecentIndex(type)];
  if (recent.type == type) return recent.instance;
  const auto found = current->by_type_.find(type);
  if (found == current->by_type_.end()) return nullptr;
  recent = {type, found->second};
  return found->second;
}

void* Instances::Add(TypeId type, std::shared_ptr<void> instance) {
  if (!current) {
    LOG_ERROR("A single instance was asked for on a thread without an Engine or Instances object");
    std::abort();
  }
  current->by_type_[type] = instance.get();
  current->recent_[RecentIndex(type)] = {type, instance.get()};
  return current->by_age_.emplace_back(type, std::move(instance)).second.get();
}

}  // namespace hexwatch
