/*
 * Opens the hidden window that gives pixel tests their GL context, and turns drawn frames into
 * bitmaps, PNG files and colours to compare.
 */
#include "support/drawing_test.h"

#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

namespace hexwatch {

OffscreenContext::OffscreenContext() {
  auto window = Window::OpenOffscreen({kReferenceWidth, kReferenceHeight});
  if (!window) throw std::runtime_error(window.error());
  window_ = std::move(*window);
}

Bitmap DrawingTest::Capture() { return Renderer::Instance().Capture(); }

Bitmap DrawingTest::SaveShot(std::string_view name) {
  Bitmap frame = Capture();
  SavePicture(name, frame);
  return frame;
}

void SavePicture(std::string_view name, const Bitmap& picture) {
  EXPECT_TRUE(WriteFile(ProgramFolder().parent_path() / "shots" / fmt::format("{}.png", name), EncodePng(picture)));
}

Color ColorAt(const Bitmap& frame, Vec2 position) {
  // Bitmap rows count from the top and positions from the bottom, so the row is flipped: in a
  // frame 100 high, y 0 reads row 99 and y 99 reads row 0.
  const Pixel pixel = frame.At(ToInt(position.x), frame.height - 1 - ToInt(position.y));
  return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace hexwatch
