/*
 * Steps a 64-bit state and scrambles it. Each Value, and each Range that has a choice, uses up one
 * step, so an extra call shifts all later results.
 */
#include "engine/core/random.h"

namespace hexwatch {

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomSource::Value() {
  // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds up
  // to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span from -2000000000 to 2000000000 does not fit an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

}  // namespace hexwatch
