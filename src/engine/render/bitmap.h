// A picture in memory, and its way to and from PNG, JPEG and WebP. None of this needs a window or a GL context, and all
// of it may be used from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwatch {

// Whole pixels, counted from the top left of a bitmap.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle that holds both; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  const int x = a.x < b.x ? a.x : b.x;
  const int y = a.y < b.y ? a.y : b.y;
  const int right = a.x + a.width > b.x + b.width ? a.x + a.width : b.x + b.width;
  const int top = a.y + a.height > b.y + b.height ? a.y + a.height : b.y + b.height;
  return {x, y, right - x, top - y};
}

// The colour is not multiplied by the opacity.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {});

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool IsOpaque() const;
  // The smallest rectangle around everything that is not fully transparent; empty for a blank picture.
  PixelRect VisibleBounds() const;
  // Copies a part of `source` so that its top left lands on (x, y). It must lie inside both.
  void Paste(const Bitmap& source, const PixelRect& part, int x, int y);

  bool operator==(const Bitmap&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // The top row comes first.
};

struct ImageSize {
  int width = 0;
  int height = 0;

  bool operator==(const ImageSize&) const = default;
};

// Pictures with a longer side are refused: they come from the network, and no device is sure to take them.
inline constexpr int kMaxImageSide = 8192;

// Reads only the header of a PNG, JPEG, WebP or GIF file. Empty for anything else.
std::optional<ImageSize> ReadImageSize(std::string_view bytes);
std::optional<Bitmap> DecodeImage(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);
// For large pictures without transparency. `quality` runs from 0 to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);
// Like JPEG, but with transparency. Several times smaller than a PNG of a drawing.
std::string EncodeWebp(const Bitmap& bitmap, int quality);

}  // namespace hexwatch
