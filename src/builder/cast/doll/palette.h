// The paints of a doll. Parts name a paint ("hair", "steel") and perhaps a tone of it ("hair-shade"); the tones are
// mixed from the one colour that the sources give, so that the whole cast is lit alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace hexwatch {

enum class PigmentTone { Light, Base, Shade, Deep };

struct Pigment {
  std::string name;
  PigmentTone tone = PigmentTone::Base;

  static Pigment Parse(std::string_view text);
  // The same paint, one tone darker.
  Pigment Shaded() const;
};

class DollPalette {
 public:
  void Set(const std::string& name, Color colour);
  std::optional<Color> Find(const std::string& name) const;

  // "#RRGGBB". The paint must have been set.
  const std::string& Hex(const Pigment& paint) const { return mixes_.at(paint.name).tones.at(paint.tone); }

 private:
  struct Mix {
    Color base;
    std::map<PigmentTone, std::string> tones;
  };

  std::map<std::string, Mix> mixes_;
};

}  // namespace hexwatch
