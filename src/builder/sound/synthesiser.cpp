/*
 * Adds up notes of sines or filtered noise into one mono buffer. A layer is checked and becomes
 * one note or a row of them, and mixing a note computes its pitch, wave and envelope sample by
 * sample. Noise is seeded from the note's place and length, so the same layers give the same
 * samples.
 */
#include "builder/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "builder/pipeline/source_node.h"

namespace hexwatch {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDefaultAttack = 0.003;
constexpr double kDecayRate = 3.5;
constexpr double kHighestHz = 7000;  // Above it the noise filter would ring.
constexpr double kLongestSeconds = 30;

// One sine of a wave. A higher `fade` makes it die away sooner than the note.
struct Partial {
  double ratio;
  double gain;
  double fade;
};

constexpr Partial kSine[] = {{1, 1, 0}};
constexpr Partial kTriangle[] = {{1, 1, 0}, {3, -0.11, 0}, {5, 0.04, 0}};
constexpr Partial kSquare[] = {{1, 1, 0}, {3, 0.33, 1}, {5, 0.2, 2}, {7, 0.14, 3}};
// The ratios 2.76 and 5.4 are no whole multiples, as in struck metal. Half way through the note
// the highest partial has faded to exp(-6), a quarter of a percent of its gain.
constexpr Partial kBell[] = {{1, 1, 0}, {2, 0.3, 2}, {2.76, 0.22, 5}, {5.4, 0.08, 12}};

// Noise has none.
std::span<const Partial> PartialsOf(const SourceNode& wave) {
  if (wave.Text() == "sine") return kSine;
  if (wave.Text() == "triangle") return kTriangle;
  if (wave.Text() == "square") return kSquare;
  if (wave.Text() == "bell") return kBell;
  if (wave.Text() != "noise") wave.Fail("expected sine, triangle, square, bell or noise");
  return {};
}

// Times are in seconds, and `start` counts from the beginning of the effect. MixLayer fills the
// first fields by position, so their order matters.
struct Note {
  std::span<const Partial> partials;
  double start = 0;
  double length = 0;
  double attack = 0;
  double gain = 0;
  double first_hz = 0;
  double last_hz = 0;
};

// White noise through a state-variable band-pass filter, about equally loud at every pitch.
class BandNoise {
 public:
  explicit BandNoise(unsigned seed) : random_(seed) {}

  double Next(double hz) {
    const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    const double tuning = 2 * std::sin(std::numbers::pi * hz / kSampleRate);
    // `low_` must move first, since the band below takes its new value.
    low_ += tuning * band_;
    band_ += tuning * (white - low_ - kDamping * band_);
    // The band widens with the pitch, so the noise grows with the root of the tuning, which this
    // divides out.
    return band_ / std::sqrt(tuning);
  }

 private:
  static constexpr double kDamping = 0.7;

  std::minstd_rand random_;
  double low_ = 0;
  double band_ = 0;
};

// Rises in a straight line, then decays. The factor 1 - gone brings the end down to 0, so that the
// note does not stop with a click; half way through the decay the value is exp(-1.75) * 0.5, about
// 0.087. An attack of 0 skips the first branch and its division.
double Envelope(const Note& note, double time) {
  if (time < note.attack) return time / note.attack;
  const double gone = (time - note.attack) / (note.length - note.attack);
  return std::exp(-kDecayRate * gone) * (1 - gone);
}

void Mix(Samples& samples, const Note& note) {
  const std::size_t first = samples.IndexAt(note.start);
  const std::size_t count = samples.IndexAt(note.length);
  samples.values.resize(std::max(samples.values.size(), first + count));
  BandNoise noise(static_cast<unsigned>(first + count));
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    // Glides by equal ratios: from 200 to 800 Hz it passes 400 at half time. Summing the phase
    // keeps the wave unbroken while the pitch moves. It is not wrapped at a full turn, because a
    // partial such as 2.76 would jump there.
    const double hz = note.first_hz * std::pow(note.last_hz / note.first_hz, progress);
    phase += kTurn * hz / kSampleRate;
    double value = note.partials.empty() ? noise.Next(hz) : 0;
    for (const auto& [ratio, gain, fade] : note.partials) {
      value += gain * std::exp(-fade * progress) * std::sin(phase * ratio);
    }
    samples.values[first + i] += static_cast<float>(value * note.gain * Envelope(note, progress * note.length));
  }
}

double PitchOf(const SourceNode& node) {
  // A pitch of 0 would divide by zero in the glide and in the noise filter.
  if (node.Float() <= 0 || node.Float() > kHighestHz) node.Fail("the pitch is out of range");
  return node.Float();
}

void MixLayer(Samples& samples, const SourceNode& layer) {
  layer.AllowOnly({"wave", "hz", "notes", "step", "at", "length", "attack", "gain"});
  Note note{PartialsOf(layer["wave"]), layer.FloatOr("at", 0), layer["length"].Float(),
            layer.FloatOr("attack", kDefaultAttack), layer.FloatOr("gain", 1)};
  // The decay divides by length minus attack, and a negative start has no index.
  if (note.start < 0 || note.attack >= note.length || note.start + note.length > kLongestSeconds) {
    layer.Fail("the times are out of range");
  }
  if (const SourceNode* notes = layer.Find("notes")) {
    for (const SourceNode& pitch : notes->Items()) {
      note.first_hz = note.last_hz = PitchOf(pitch);
      Mix(samples, note);
      note.start += std::abs(layer["step"].Float());
    }
    return;
  }
  const SourceNode& hz = layer["hz"];
  // A list of two pitches is a glide; a single pitch serves as both ends.
  const bool glides = hz.IsList() && hz.Items().size() == 2;
  note.first_hz = PitchOf(glides ? hz.Items().front() : hz);
  note.last_hz = PitchOf(glides ? hz.Items().back() : hz);
  Mix(samples, note);
}

}  // namespace

Samples Synthesise(const SourceNode& layers) {
  Samples samples;
  for (const SourceNode& layer : layers.Items()) MixLayer(samples, layer);
  return samples;
}

}  // namespace hexwatch
