/*
 * Reads picture sizes from headers, decodes files to RGBA bitmaps and encodes bitmaps. DecodeImage
 * asks ReadImageSize first, so an unknown format or a side past kMaxImageSide is refused before
 * the pixels are unpacked. SDL_image does the decoding and writes PNG and JPEG, while WebP is
 * encoded through libwebp. The three encoders append to a string from a write callback, and answer
 * with an empty string if encoding fails, even when part was already written.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace hexwatch {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library sets its codecs up on first use, which is not safe from two threads at once.
void PrepareCodecs() {
  // A local static is initialised once, and other threads wait until it is done.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
}

// Plain char may be signed, and 0xFF would then read as -1 and match no marker. Callers check the
// length.
int ByteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
int BigEndian16(std::string_view bytes, std::size_t at) { return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1); }
int LittleEndian16(std::string_view bytes, std::size_t at) { return ByteAt(bytes, at + 1) << 8 | ByteAt(bytes, at); }

std::optional<ImageSize> ReadPngSize(std::string_view bytes) {
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kHeightAt = 20;
  if (bytes.size() < kHeightAt + 4) return std::nullopt;
  // Each side takes four bytes. If the upper two are not zero it is at least 65536, far past
  // kMaxImageSide, so the lower two are enough.
  if (BigEndian16(bytes, kWidthAt) != 0 || BigEndian16(bytes, kHeightAt) != 0) return std::nullopt;
  return ImageSize{BigEndian16(bytes, kWidthAt + 2), BigEndian16(bytes, kHeightAt + 2)};
}

std::optional<ImageSize> ReadGifSize(std::string_view bytes) {
  constexpr std::size_t kWidthAt = 6;
  if (bytes.size() < kWidthAt + 4) return std::nullopt;
  return ImageSize{LittleEndian16(bytes, kWidthAt), LittleEndian16(bytes, kWidthAt + 2)};
}

// Walks the segments (0xFF, kind, length) up to the one that starts the frame.
std::optional<ImageSize> ReadJpegSize(std::string_view bytes) {
  constexpr int kMarker = 0xFF;
  constexpr int kBaselineFrame = 0xC0;
  constexpr int kProgressiveFrame = 0xC2;
  constexpr std::size_t kHeightAt = 5;
  constexpr std::size_t kWidthAt = 7;
  // Starts behind the two opening bytes. A length counts its own two bytes but not the marker's,
  // so one of 16 at offset 2 leads to 2 + 2 + 16 = 20. The bound keeps the height and width
  // readable in whichever segment this is.
  for (std::size_t at = 2; at + kWidthAt + 2 <= bytes.size() && ByteAt(bytes, at) == kMarker;
       at += 2 + BigEndian16(bytes, at + 2)) {
    const int kind = ByteAt(bytes, at + 1);
    if (kind >= kBaselineFrame && kind <= kProgressiveFrame) {
      return ImageSize{BigEndian16(bytes, at + kWidthAt), BigEndian16(bytes, at + kHeightAt)};
    }
  }
  return std::nullopt;
}

std::optional<ImageSize> ReadWebpSize(std::string_view bytes) {
  ImageSize size;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return WebPGetInfo(data, bytes.size(), &size.width, &size.height) ? std::optional(size) : std::nullopt;
}

// Copies nothing, so the bitmap must outlive the surface. The cast only satisfies SDL's signature:
// the encoders read the pixels and do not change them.
Surface Borrow(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                             8 * sizeof(Pixel), bitmap.width * static_cast<int>(sizeof(Pixel)),
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// A stream that can only be appended to, which is all that the encoders do.
SDL_RWops StreamInto(std::string& bytes) {
  // The other callbacks stay null, so callers pass SDL_FALSE to keep SDL_image from closing the
  // stream. `bytes` must outlive it.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

PixelRect Bitmap::VisibleBounds() const {
  // The edges start inside out, so the first row with content sets them all and a blank picture
  // ends with left >= right. Right and bottom lie one past the last pixel: alphas 0, 9, 9, 0 give
  // 1 and 3, a width of 2.
  int left = width;
  int right = 0;
  int top = height;
  int bottom = 0;
  for (int y = 0; y < height; ++y) {
    const Pixel* row = pixels.data() + static_cast<std::size_t>(y) * width;
    int first = 0;
    while (first < width && row[first].a == 0) ++first;
    // Also guarantees that the search from the right meets a visible pixel before it leaves the
    // row.
    if (first == width) continue;
    int end = width;
    while (row[end - 1].a == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Bitmap::Paste(const Bitmap& source, const PixelRect& part, int x, int y) {
  // An empty part may have no pixel to take the address of.
  if (part.IsEmpty()) return;
  for (int row = 0; row < part.height; ++row)
    std::copy_n(&source.At(part.x, part.y + row), part.width, &At(x, y + row));
}

std::optional<ImageSize> ReadImageSize(std::string_view bytes) {
  std::optional<ImageSize> size;
  if (bytes.starts_with("\x89PNG")) size = ReadPngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) size = ReadJpegSize(bytes);
  if (bytes.starts_with("GIF8")) size = ReadGifSize(bytes);
  // Other kinds of file begin with RIFF as well; libwebp turns those down.
  if (bytes.starts_with("RIFF")) size = ReadWebpSize(bytes);
  const auto fits = [](int side) { return side > 0 && side <= kMaxImageSide; };
  return size && fits(size->width) && fits(size->height) ? size : std::nullopt;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  if (!ReadImageSize(bytes)) return std::nullopt;
  PrepareCodecs();
  Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                  SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  // A picture's first draw decodes it while the others are already on the GPU, so at most two copies of it are held at
  // once: the decoder's own, converted only where it is not RGBA yet and let go as soon as it is, and the bitmap.
  Surface rgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32
                     ? std::move(decoded)
                     : Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  decoded.reset();
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // SDL may pad its rows, so the pitch and not the width leads from one to the next.
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  PrepareCodecs();
  std::string bytes;
  SDL_RWops stream = StreamInto(bytes);
  // The borrowed surface is a temporary that lives until the call has returned.
  return IMG_SavePNG_RW(Borrow(bitmap).get(), &stream, SDL_FALSE) == 0 ? bytes : std::string();
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  PrepareCodecs();
  std::string bytes;
  SDL_RWops stream = StreamInto(bytes);
  return IMG_SaveJPG_RW(Borrow(bitmap).get(), &stream, SDL_FALSE, quality) == 0 ? bytes : std::string();
}

std::string EncodeWebp(const Bitmap& bitmap, int quality) {
  constexpr int kEffort = 2;  // Of 6. More takes several times as long and saves a few percent.
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, static_cast<float>(quality)) || !WebPPictureInit(&picture))
    return {};
  config.method = kEffort;
  config.alpha_quality = quality;
  config.alpha_filtering = 0;  // Prediction only hinders the hard edges of a drawing.

  std::string bytes;
  picture.width = bitmap.width;
  picture.height = bitmap.height;
  picture.custom_ptr = &bytes;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
    static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    // Anything but 0 tells libwebp to go on.
    return 1;
  };
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
  // The import copies the pixels into memory of the picture, which is freed below whether or not
  // encoding works.
  const bool encoded = WebPPictureImportRGBA(&picture, pixels, bitmap.width * static_cast<int>(sizeof(Pixel))) &&
                       WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  return encoded ? bytes : std::string();
}

}  // namespace hexwatch
