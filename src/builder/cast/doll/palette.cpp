/*
 * Mixes the tones of each paint from one colour as soon as it is set, and keeps them as hex
 * strings, so that drawing merely looks them up. Pigment splits a written paint into name and
 * tone, which together are the key for that lookup.
 */
#include "builder/cast/doll/palette.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

// Shadows grow richer and lean towards violet, highlights towards warm white: plain black and white would muddy them.
constexpr Color kShadeFilter{0.90f, 0.83f, 0.91f};
constexpr Color kDeepFilter{0.66f, 0.58f, 0.70f};
constexpr float kShadeRichness = 0.28f;
constexpr Color kSunlight{1, 0.99f, 0.95f};
constexpr float kSunlightGain = 1.3f;
constexpr float kSunlightShare = 0.22f;

constexpr std::pair<std::string_view, PigmentTone> kToneSuffixes[] = {
    {"-light", PigmentTone::Light}, {"-shade", PigmentTone::Shade}, {"-deep", PigmentTone::Deep}};

std::string ToHex(Color colour) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

// Squaring lowers weak channels proportionally more than strong ones, which deepens the hue:
// before the filter 0.5 falls to 0.43, while 1 stays 1.
Color Darkened(Color colour, Color filter) { return Lerp(colour, colour * colour, kShadeRichness) * filter; }

Color Lightened(Color colour) {
  // The gain stops where the strongest channel would pass 1, and the floor in max() avoids
  // dividing by zero for black. A strongest channel of 0.5 gets the full 1.3 and a share of 0.22;
  // one of 1 gets no gain and a share of 0.52.
  const float gain = std::min(kSunlightGain, 1 / std::max({colour.r, colour.g, colour.b, kSunlightShare}));
  // What a bright colour cannot gain in brightness, it gains in whiteness.
  return Lerp(colour * gain, kSunlight, kSunlightShare + kSunlightGain - gain);
}

}  // namespace

Pigment Pigment::Parse(std::string_view text) {
  // Just one suffix is taken off, and other hyphens stay in the name: "dark-hair-deep" is the deep
  // tone of "dark-hair".
  for (const auto& [suffix, tone] : kToneSuffixes) {
    if (text.ends_with(suffix)) return {std::string(text.substr(0, text.size() - suffix.size())), tone};
  }
  return {std::string(text), PigmentTone::Base};
}

// Deep has nothing darker and stays Deep.
Pigment Pigment::Shaded() const {
  return {name, tone == PigmentTone::Light  ? PigmentTone::Base
                : tone == PigmentTone::Base ? PigmentTone::Shade
                                            : PigmentTone::Deep};
}

void DollPalette::Set(const std::string& name, Color colour) {
  mixes_[name] = {colour,
                  {{PigmentTone::Light, ToHex(Lightened(colour))},
                   {PigmentTone::Base, ToHex(colour)},
                   {PigmentTone::Shade, ToHex(Darkened(colour, kShadeFilter))},
                   {PigmentTone::Deep, ToHex(Darkened(colour, kDeepFilter))}}};
}

std::optional<Color> DollPalette::Find(const std::string& name) const {
  const auto found = mixes_.find(name);
  return found == mixes_.end() ? std::nullopt : std::optional(found->second.base);
}

}  // namespace hexwatch
