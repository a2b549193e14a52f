// What a laid-out page looks like: a list of boxes, pictures and words, which can be drawn any number of times.
// Everything is given in page pixels from the page's top left, and drawn with y up, so the page lies at negative y.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/text/shaped_text.h"

namespace hexwatch {

class QuadBatch;
class Texture;

// Top left, top right, bottom right, bottom left.
using CornerRadii = std::array<int, 4>;

struct PageFill {
  Color color;
  CornerRadii radii{};
};

struct PageBorder {
  struct Side {
    int width = 0;
    Color color;
  };
  std::array<Side, 4> sides;  // Top, right, bottom, left.
  CornerRadii radii{};
};

struct PagePicture {
  std::shared_ptr<Texture> texture;
};

struct PageWords {
  ShapedText text;
  Color color;
  int size = 0;
  int ascent = 0;  // From the top of its place to the baseline.
  bool bold = false;
  bool italic = false;
};

struct PageMark {
  PixelRect place;
  std::optional<PixelRect> clip;
  std::variant<PageFill, PageBorder, PagePicture, PageWords> look;
};

struct PageDrawing {
  // Draws what lies between the page rows `top` and `bottom`.
  void Draw(QuadBatch& batch, float top, float bottom, float opacity) const;

  Color paper = Color::White();
  int height = 0;
  std::vector<PageMark> marks;
};

}  // namespace hexwatch
