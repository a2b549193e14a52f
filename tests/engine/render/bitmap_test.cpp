#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include "support/engine_test.h"

namespace hexwatch {
namespace {

// Every pixel differs, and a quarter of them are see-through where the format keeps that.
Bitmap Pattern(bool with_clear_part) {
  Bitmap bitmap(48, 20);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const bool clear = with_clear_part && x < bitmap.width / 4;
      bitmap.At(x, y) = {static_cast<std::uint8_t>(40 + x * 4), static_cast<std::uint8_t>(30 + y * 9), 200,
                         static_cast<std::uint8_t>(clear ? 0 : 255)};
    }
  }
  return bitmap;
}

// A picture of four colours kept as a palette, one of them see-through: the decoder hands such a file over as indices,
// which are turned into colours.
std::string PalettePng() {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
  const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 8; ++x) static_cast<std::uint8_t*>(surface->pixels)[y * surface->pitch + x] = (x + y) % 4;
  }
  std::string bytes;
  SDL_RWops* stream = SDL_AllocRW();
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  IMG_SavePNG_RW(surface.get(), stream, SDL_TRUE);
  return bytes;
}

// How far the decoded picture `a` strays from the one put, `b`, in any channel of any pixel.
int Farthest(const Bitmap& a, const Bitmap& b) {
  int farthest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel& p = a.pixels[i];
    const Pixel& q = b.pixels[i];
    farthest = std::max(farthest, std::abs(p.a - q.a));
    // What lies under a see-through pixel is the encoder's to choose.
    if (q.a != 0) farthest = std::max({farthest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return farthest;
}

TEST(DecodeImageTest, EveryFormatComesBackAsTheRgbaThatWasPut) {
  struct Case {
    const char* format;
    bool with_clear_part;
    std::string (*encode)(const Bitmap&);
    int slack;  // What the lossy formats may change of a channel.
  };
  const Case cases[] = {
      {"png, which decodes as RGBA", true, [](const Bitmap& b) { return EncodePng(b); }, 0},
      {"jpeg, which decodes as RGB", false, [](const Bitmap& b) { return EncodeJpeg(b, 95); }, 12},
      {"webp", true, [](const Bitmap& b) { return EncodeWebp(b, 95); }, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const Bitmap put = Pattern(c.with_clear_part);
    const std::optional<Bitmap> got = DecodeImage(c.encode(put));
    ASSERT_TRUE(got);
    ASSERT_EQ(got->width, put.width);
    ASSERT_EQ(got->height, put.height);
    EXPECT_LE(Farthest(*got, put), c.slack);
  }
}

TEST(DecodeImageTest, APaletteComesBackAsItsColours) {
  const std::string png = PalettePng();
  ASSERT_TRUE(png.starts_with("\x89PNG"));
  const std::optional<Bitmap> got = DecodeImage(png);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->width, 8);
  const Pixel expected[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Pixel& pixel = got->At(x, y);
      const Pixel& want = expected[(x + y) % 4];
      EXPECT_EQ(pixel.a, want.a) << x << "," << y;
      if (want.a != 0) {
        EXPECT_TRUE(pixel.r == want.r && pixel.g == want.g && pixel.b == want.b) << x << "," << y;
      }
    }
  }
}

TEST(DecodeImageTest, WhatIsNoPictureDecodesToNothing) {
  EXPECT_FALSE(DecodeImage(""));
  EXPECT_FALSE(DecodeImage("\x89PNG\r\n\x1a\n but nothing after"));
  std::string cut = EncodePng(Pattern(true));
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(DecodeImage(cut));
}

}  // namespace
}  // namespace hexwatch
