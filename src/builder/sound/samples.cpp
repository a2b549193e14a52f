/*
 * Reshapes interleaved samples in place and turns them into Ogg Vorbis bytes through libsndfile.
 * Cutting and folding keep to whole frames, so that the channels stay in step. Encoding goes
 * through a temporary file, whose bytes then lose the encoder's random stream number.
 */
#include "builder/sound/samples.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/core/files.h"

namespace hexwatch {
namespace {

constexpr float kHighestPeak = 0.8f;  // Vorbis overshoots a little.
constexpr float kAudibleShareOfPeak = 0.02f;
constexpr float kSilence = 0.002f;
constexpr double kVorbisQuality = 0.3;
constexpr sf_count_t kSamplesPerWrite = 8192;

// The encoder numbers its stream at random. Each page carries that number under a checksum.
void ClearStreamNumber(std::string& ogg) {
  constexpr long kStreamNumberAt = 14;
  constexpr long kStreamNumberLength = 4;
  constexpr long kFixedHeaderLength = 27;
  auto* next = reinterpret_cast<unsigned char*>(ogg.data());
  const unsigned char* const end = next + ogg.size();
  while (next < end) {
    unsigned char* const lengths = next + kFixedHeaderLength;
    // The last byte of the fixed header counts the entries of the length table behind it, and
    // their sum is the body's size: three entries of 255, 255 and 10 put the body at byte 30 and
    // make it 520 bytes long.
    unsigned char* const body = lengths + lengths[-1];
    ogg_page page{next, body - next, body, std::accumulate(lengths, body, 0L)};
    std::fill_n(next + kStreamNumberAt, kStreamNumberLength, 0);
    ogg_page_checksum_set(&page);
    next = body + page.body_len;
  }
}

}  // namespace

void Level(Samples& samples, float loudness) {
  float peak = 0;
  for (const float value : samples.values) peak = std::max(peak, std::abs(value));
  if (peak == 0) throw std::runtime_error("the sound is silent");
  double energy = 0;
  double audible = 0;
  for (const float value : samples.values) {
    // Counting a long fade would lower the average and so raise the gain. The peak itself passes,
    // so the division below has at least one sample.
    if (std::abs(value) < peak * kAudibleShareOfPeak) continue;
    energy += value * value;
    ++audible;
  }
  // With a loudness of 0.1, a level of 0.05 and a peak of 0.5 this is min(2, 1.6), and the peak
  // ends at 0.8.
  const float gain = std::min(loudness / static_cast<float>(std::sqrt(energy / audible)), kHighestPeak / peak);
  for (float& value : samples.values) value *= gain;
}

void FoldIntoLoop(Samples& samples, double loop_seconds) {
  std::vector<float>& values = samples.values;
  const std::size_t length = samples.IndexAt(loop_seconds);
  // A long tail wraps more than once: with a length of 10, value 23 lands on 3. The length is a
  // multiple of the channels, so left stays on left.
  for (std::size_t i = length; i < values.size(); ++i) values[i % length] += values[i];
  values.resize(length);
}

void TrimSilence(Samples& samples) {
  std::vector<float>& values = samples.values;
  std::size_t length = values.size();
  while (length > 0 && std::abs(values[length - 1]) < kSilence) --length;
  // An odd count in stereo loses one value more, 7 becoming 6, since a frame must stay whole.
  values.resize(length - length % samples.channels);
}

std::string EncodeOgg(const Samples& samples) {
  const TemporaryFolder folder;
  const Path path = folder.path() / "sound.ogg";
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = samples.channels;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  double quality = kVorbisQuality;
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder keeps each piece that it is given on the stack.
  const sf_count_t count = std::ssize(samples.values);
  sf_count_t written = 0;
  for (sf_count_t at = 0; at < count; at += kSamplesPerWrite) {
    written += sf_write_float(file, &samples.values[at], std::min(kSamplesPerWrite, count - at));
  }
  if (sf_close(file) != 0 || written != count) throw std::runtime_error("cannot encode the sound");

  std::string ogg = ReadFile(path).value();
  ClearStreamNumber(ogg);
  return ogg;
}

}  // namespace hexwatch
