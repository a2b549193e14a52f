/*
 * Renders a tune by way of files in a temporary folder: abc2midi turns the notation into MIDI, and
 * fluidsynth turns that into raw stereo floats. The length in beats comes from the MIDI events,
 * not from the audio, which rings on past the last beat. Objections of abc2midi become errors with
 * a place in the source; a program that is missing or fails gives a plain runtime error.
 */
#include "builder/sound/tune.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/files.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Answers what the program printed.
std::string RunProgram(std::vector<std::string> words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  // The pointers lead into `words`, which must stay untouched until the program has ended.
  // g_spawn_sync wants a null pointer after the last one.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  char* printed = nullptr;
  int status = 0;
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL);
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &printed, nullptr, &status, nullptr)) {
    throw std::runtime_error(words[0] + " is not installed");
  }
  std::string text = printed;
  g_free(printed);
  if (status != 0) throw std::runtime_error(words[0] + " failed: " + text);
  return text;
}

// "Warning in line-char 12-30 : Bar 3 has 7 time units while the time signature has 8"
void ThrowFirstObjection(const std::string& printed, const std::string& file) {
  constexpr std::string_view kPlace = " in line-char ";
  for (const std::string& line : Split(printed, '\n')) {
    const std::size_t place = line.find(kPlace);
    if (place == std::string::npos) continue;
    const std::string number = Split(line.substr(place + kPlace.size()), '-').front();
    throw ContentError({file, ParseInt(number).value_or(0)}, std::string(Trim(line.substr(line.find(':') + 1))));
  }
}

// Walks the events of a MIDI file as abc2midi writes it, which is without running status.
class MidiLength {
 public:
  explicit MidiLength(std::string_view midi) : rest_(midi) {
    constexpr int kBeforeDivision = 12;
    constexpr int kTrackHeader = 8;
    Skip(kBeforeDivision);
    ticks_per_beat_ = Number(2);
    while (!rest_.empty()) {
      // The length in the track header is passed over, since the end-of-track event closes a
      // track.
      Skip(kTrackHeader);
      ReadTrack();
    }
  }

  // Notes end a tick early and tracks a few ticks late, hence the rounding to quavers.
  double Seconds() const {
    // With 480 ticks to a beat and a last tick of 3845 this rounds 16.02 quavers to 16, thus 8
    // beats, or 4 seconds at half a second each.
    return std::round(static_cast<double>(last_tick_) / ticks_per_beat_ * 2) / 2 * seconds_per_beat_;
  }

 private:
  static constexpr int kMeta = 0xFF;
  static constexpr int kEndOfTrack = 0x2F;
  static constexpr int kTempo = 0x51;
  static constexpr int kProgramChange = 0xC0;
  static constexpr int kPitchBend = 0xE0;

  void Skip(std::size_t count) {
    if (count > rest_.size()) throw std::runtime_error("abc2midi wrote a damaged file");
    rest_.remove_prefix(count);
  }

  int Number(int bytes) {
    const std::string_view digits = rest_.substr(0, bytes);
    // `substr` stops short at the end of the data, and Skip then throws before a cut number is
    // used. The first byte is the highest: 0x01 0xE0 gives 480.
    Skip(bytes);
    int value = 0;
    for (const unsigned char digit : digits) value = value << 8 | digit;
    return value;
  }

  int VariableNumber() {
    constexpr int kMore = 0x80;
    int value = 0;
    for (int byte = kMore; byte >= kMore;) {
      // Seven bits a byte, the top bit meaning that more follow: 0x83 0x60 gives 3 * 128 + 96 =
      // 480.
      byte = Number(1);
      value = value * kMore + byte % kMore;
    }
    return value;
  }

  void ReadTrack() {
    for (int tick = 0;;) {
      tick += VariableNumber();
      // Ticks restart with each track, so the longest track sets the length.
      last_tick_ = std::max(last_tick_, tick);
      if (const int status = Number(1); status != kMeta) {
        // Program change and channel pressure, 0xC0 to 0xDF, carry one data byte, the other
        // channel events two.
        Skip(status >= kProgramChange && status < kPitchBend ? 1 : 2);
        continue;
      }
      const int type = Number(1);
      const int length = VariableNumber();
      if (type == kEndOfTrack) return;
      if (type == kTempo) {
        // The event gives microseconds per beat, 500000 for half a second.
        seconds_per_beat_ = Number(length) / 1e6;
      } else {
        Skip(length);
      }
    }
  }

  std::string_view rest_;
  int ticks_per_beat_ = 0;
  int last_tick_ = 0;
  double seconds_per_beat_ = 0.5;
};

}  // namespace

Tune PlayTune(const std::string& abc, const std::string& file) {
  const TemporaryFolder folder;
  const Path source = folder.path() / "tune.abc";
  const Path midi = folder.path() / "tune.mid";
  const Path raw = folder.path() / "tune.raw";
  if (!WriteFile(source, abc)) throw std::runtime_error("cannot write " + source.string());
  if (!exists(Path(kSoundFont))) throw std::runtime_error(fmt::format("{} is missing", kSoundFont));

  ThrowFirstObjection(RunProgram({"abc2midi", source, "-o", midi}), file);
  RunProgram({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-o",
              "synth.reverb.room-size=0.7", "-o", "synth.reverb.width=1", "-F", raw, kSoundFont, midi});

  const std::string bytes = ReadFile(raw).value_or("");
  if (bytes.empty()) throw std::runtime_error("the tune has no notes");
  Tune tune{{2, std::vector<float>(bytes.size() / sizeof(float))}, MidiLength(ReadFile(midi).value_or("")).Seconds()};
  std::memcpy(tune.samples.values.data(), bytes.data(), tune.samples.values.size() * sizeof(float));
  return tune;
}

}  // namespace hexwatch
