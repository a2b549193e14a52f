// Turns an anti-aliased glyph bitmap into a signed distance field, in time linear in the number of pixels.
// One field serves every text size, and outlines, dilation and softness are only other thresholds on it.
#pragma once

#include <cstdint>
#include <vector>

namespace hexwatch {

// One byte a pixel, rows from the top.
struct GreyBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// The result is `spread` pixels larger on every side. It is 255 at `spread` pixels inside the shape, half of that on
// its edge, and 0 at `spread` pixels outside.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int spread);

}  // namespace hexwatch
