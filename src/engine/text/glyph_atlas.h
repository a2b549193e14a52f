// Packs distance fields onto pages, in shelves. A field stays where it was put, and a new page opens when one is full.
#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/render/sprite.h"
#include "engine/text/distance_field.h"

namespace hexwatch {

struct GlyphField {
  GreyBitmap bitmap;  // Empty for a glyph without ink.
  Rect bounds;        // Of the bitmap, in ems from the pen on the baseline, y up.
};

struct GlyphImage {
  std::shared_ptr<Texture> page;  // Empty for a glyph without ink.
  UvRect uv;
  Rect bounds;
};

class GlyphAtlas {
 public:
  GlyphImage Add(const GlyphField& field);

 private:
  std::shared_ptr<Texture> page_;
  PixelRect shelf_;  // The used part of the open shelf.
};

}  // namespace hexwatch
