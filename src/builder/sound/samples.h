// Sound in memory, how it is levelled, and its way to Ogg Vorbis.
#pragma once

#include <string>
#include <vector>

namespace hexwatch {

inline constexpr int kSampleRate = 44100;

struct Samples {
  int channels = 1;
  std::vector<float> values;  // Interleaved, from -1 to 1.

  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
  std::size_t IndexAt(double seconds) const { return static_cast<std::size_t>(seconds * kSampleRate + 0.5) * channels; }
};

// Brings the audible part to a root-mean-square level, or less if its peak would come near
// clipping.
void Level(Samples& samples, float loudness);

// Cuts the sound at the end of its loop and lays what rang on past that over its beginning.
void FoldIntoLoop(Samples& samples, double loop_seconds);

// Cuts off the end that is too quiet to hear.
void TrimSilence(Samples& samples);

// The same samples always give the same bytes.
std::string EncodeOgg(const Samples& samples);

}  // namespace hexwatch
