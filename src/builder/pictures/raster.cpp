/*
 * Renders SVG with librsvg onto a Cairo image surface and copies the result into a Bitmap with
 * plain, unmultiplied colours. The size comes from the root element's attributes, and bad sizes or
 * unreadable SVG end in a ContentError that names the drawing.
 */
#include "builder/pictures/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdlib>

#include "builder/pictures/svg_text.h"
#include "builder/pipeline/owned.h"

namespace hexwatch {
namespace {

constexpr unsigned kOpaque = 255;

[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
  // The message must be copied before the error that owns its text is freed.
  const std::string message = drawing.name + ": " + error->message;
  g_error_free(error);
  throw ContentError(drawing.where, message);
}

int Side(const Drawing& drawing, std::string_view attribute, float scale) {
  const std::string text(SvgRoot(drawing.svg).Attribute(attribute).value_or(""));
  const long side = std::lround(std::strtof(text.c_str(), nullptr) * scale);
  if (side < 1 || side > kMaxImageSide) {
    throw ContentError(drawing.where, drawing.name + ": <svg> needs a " + std::string(attribute) + " in pixels");
  }
  return static_cast<int>(side);
}

// Cairo's pixels are 0xAARRGGBB, with the colour multiplied by the opacity.
Pixel Unmultiplied(std::uint32_t argb) {
  const unsigned alpha = argb >> 24;
  // Nothing can be recovered from a fully transparent pixel, and the division below would be by
  // zero.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    const unsigned value = (argb >> shift) & kOpaque;
    // Half the divisor is added to round to the nearest: 64 at opacity 128 gives (16320 + 64) /
    // 128 = 128.
    return static_cast<std::uint8_t>(alpha == kOpaque ? value : (value * kOpaque + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap BitmapOf(cairo_surface_t* surface) {
  // Cairo may hold back drawing until the flush, so it must come before the pixels are read.
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  // One running pointer is enough, as rows of 4-byte ARGB32 pixels have no padding between them.
  for (Pixel& pixel : bitmap.pixels) pixel = Unmultiplied(*argb++);
  return bitmap;
}

}  // namespace

ImageSize SizeOf(const Drawing& drawing, float scale) {
  return {Side(drawing, "width", scale), Side(drawing, "height", scale)};
}

Bitmap Rasterise(const Drawing& drawing, float scale) {
  const ImageSize natural = SizeOf(drawing);
  const ImageSize size = SizeOf(drawing, scale);
  GError* error = nullptr;
  const auto document = Owned<g_object_unref>(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
  if (!document) Fail(drawing, error);

  const auto surface =
      Owned<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
  const auto cairo = Owned<cairo_destroy>(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(natural.width), static_cast<double>(natural.height)};
  // Uses the rounded size rather than `scale`, so the drawing fills the surface to its edge: 33
  // pixels drawn on 17 are scaled by 17 / 33, not by 0.5.
  cairo_scale(cairo.get(), size.width / viewport.width, size.height / viewport.height);
  if (!rsvg_handle_render_document(document.get(), cairo.get(), &viewport, &error)) {
    Fail(drawing, error);
  }
  return BitmapOf(surface.get());
}

}  // namespace hexwatch
