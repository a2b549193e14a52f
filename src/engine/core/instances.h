// Where single instances live. Classes keep their static accessors, but what those reach belongs to the Instances
// object of the running game, so destroying it resets everything. The pointer to each thread's current Instances, in
// instances.cpp, is the only mutable static in src/, the server and the builder included. scripts/check_statics.sh,
// run as the test scripts.statics on a full build, reads the symbols in the writable and thread-local data of every
// object built from src/ and fails on each one whose declarations are not all const or constexpr, but for that one.
//
//   static FadeManager& Instance() { return Shared<FadeManager>(); }   // made on first use
//   static CommonScene* Instance() { return Slot<CommonScene>(); }     // set by the component when it is created
//
// Instances belong to the thread that made them. Code that also runs in the server or the builder does not use them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace hexwatch {

class Instances {
 public:
  // Becomes this thread's current set until it is destroyed.
  Instances();
  // Destroys the instances, the newest first.
  ~Instances();
  Instances(const Instances&) = delete;
  Instances& operator=(const Instances&) = delete;

  // Null when the instance has not been made, or this thread runs no game.
  static void* Find(TypeId type);
  static void* Add(TypeId type, std::shared_ptr<void> instance);

 private:
  // The instances found last, one for each of a few slots by type: a battle step asks for its managers thousands of
  // times, and a look here costs a fraction of one in the map.
  struct Recent {
    TypeId type = nullptr;
    void* instance = nullptr;
  };
  static constexpr int kRecentBits = 6;
  static std::size_t RecentIndex(TypeId type) {
    return (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits);
  }

  Instances* outer_;
  std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
  std::unordered_map<TypeId, void*> by_type_;
  std::vector<std::pair<TypeId, std::shared_ptr<void>>> by_age_;
};

template <class T>
T* FindShared() {
  return static_cast<T*>(Instances::Find(kTypeId<T>));
}

template <class T>
T& Shared() {
  if (T* instance = FindShared<T>()) return *instance;
  return *static_cast<T*>(Instances::Add(kTypeId<T>, std::make_shared<T>()));
}

// Empties by itself when its component is destroyed.
template <class T>
Handle<T>& Slot() {
  return Shared<Handle<T>>();
}

}  // namespace hexwatch
