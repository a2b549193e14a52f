#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace hexwatch {
namespace {

constexpr int kPageSide = 2048;  // About a thousand kanji.

Vec2 UvOf(int x, int y) { return Vec2(x, y) / static_cast<float>(kPageSide); }

}  // namespace

GlyphImage GlyphAtlas::Add(const GlyphField& field) {
  const int width = field.bitmap.width;
  const int height = field.bitmap.height;
  if (field.bitmap.pixels.empty() || width > kPageSide || height > kPageSide) return {};

  if (shelf_.width + width > kPageSide) shelf_ = {.y = shelf_.y + shelf_.height};
  if (!page_ || shelf_.y + height > kPageSide) {
    page_ = Texture::SingleChannel(kPageSide, kPageSide);
    shelf_ = {};
  }
  // Fields fade to zero at their rim, so neighbours need no gap.
  const PixelRect place{shelf_.width, shelf_.y, width, height};
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  page_->Write(place, field.bitmap.pixels);
  return {page_, {UvOf(place.x, place.y + height), UvOf(place.x + width, place.y)}, field.bounds};
}

}  // namespace hexwatch
