// The rhythm of whatever pulses.
#pragma once

#include <cmath>

namespace hexwatch {

// Rises evenly from 0 to 1 in the first half of each period, and falls back in the second.
inline float PingPong(double time, double period) {
  return static_cast<float>(1 - std::abs(2 * std::fmod(time / period, 1) - 1));
}

}  // namespace hexwatch
