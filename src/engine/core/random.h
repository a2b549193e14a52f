// Chance. The same seed gives the same numbers on every machine. Not for secrets.
#pragma once

#include <cstdint>

#include "engine/core/instances.h"

namespace hexwatch {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  // From 0 up to, but not, 1.
  float Value();
  // From `min` up to, but not, `max`; `min` when there is no such number.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state_;
};

// The game's own source, which the app seeds. Decoration, such as particles, keeps a RandomSource of its own so that it
// cannot change how a battle goes.
struct Random {
  static void Seed(std::uint64_t seed) { Shared<RandomSource>() = RandomSource(seed); }
  static float Value() { return Shared<RandomSource>().Value(); }
  static int Range(int min, int max) { return Shared<RandomSource>().Range(min, max); }
  static float Range(float min, float max) { return Shared<RandomSource>().Range(min, max); }
};

}  // namespace hexwatch
