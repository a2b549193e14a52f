// One font face. It shapes text, which needs no graphics, and makes each glyph's distance field when it is first drawn.
// All measures are in ems, so they hold at every size. `DecodeAsset<Font>` reads an OpenType file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace hexwatch {

struct GlyphField;
struct GlyphImage;

using GlyphId = uint32_t;

struct ShapedGlyph {
  GlyphId id = 0;
  int character = 0;  // Index of the character that it shows.
  float advance = 0;
  Vec2 offset{};
};

class Font {
 public:
  static constexpr int kFieldPixelsPerEm = 48;
  static constexpr int kFieldSpread = 8;

  static constexpr std::string_view kExtension = ".otf";

  // Null if the bytes are no scalable font.
  static std::shared_ptr<Font> Decode(std::string bytes, std::string_view name);
  ~Font();

  bool HasGlyph(char32_t character) const;
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

  // The part of the em that lies above the baseline.
  float Ascent() const;

  GlyphField MakeField(GlyphId glyph) const;
  const GlyphImage& ImageOf(GlyphId glyph);

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
};

}  // namespace hexwatch
