// Sound files for tests.
#pragma once

#include <string>

namespace hexwatch {

inline constexpr float kToneAmplitude = 0.25f;

// The bytes of a mono WAV file that holds one sine wave.
std::string ToneFile(float hertz, float seconds);

}  // namespace hexwatch
