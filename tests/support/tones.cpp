/*
 * Builds a 16-bit mono WAV file in memory, header first and then the samples.
 */
#include "support/tones.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace hexwatch {

std::string ToneFile(float hertz, float seconds) {
  constexpr int kRate = 44100;
  // The size after "RIFF" counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and
  // 8 for the data chunk's head.
  constexpr int kHeaderBytesAfterSize = 36;
  const auto frames = static_cast<int32_t>(std::lround(seconds * kRate));

  std::string file;
  // The type of each argument sets the width of its field, hence the explicit int16_t and int32_t.
  const auto append = [&](auto... numbers) {
    (file.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  file += "RIFF";
  append(kHeaderBytesAfterSize + 2 * frames);
  file += "WAVEfmt ";
  // Block size, PCM, channels, frames and bytes a second, bytes a frame, bits a sample.
  append(int32_t{16}, int16_t{1}, int16_t{1}, kRate, 2 * kRate, int16_t{2}, int16_t{16});
  file += "data";
  append(2 * frames);
  for (int frame = 0; frame < frames; ++frame) {
    append(static_cast<int16_t>(INT16_MAX * kToneAmplitude * std::sin(2 * std::numbers::pi * hertz * frame / kRate)));
  }
  return file;
}

}  // namespace hexwatch
