// The base of tests that look at pixels: a running engine with an off-screen GL context.
#pragma once

#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace hexwatch {

// A context of the reference size. As a first base class it outlives the engine of a later one.
class OffscreenContext {
 public:
  OffscreenContext();

 private:
  std::unique_ptr<Window> window_;
};

class DrawingTest : private OffscreenContext, public EngineTest {
 protected:
  // Draws the frame at the size of `Screen`, which a test may set smaller.
  static Bitmap Capture();
  // Leaves the frame in the build folder, as shots/NAME.png, for a person to look at.
  static Bitmap SaveShot(std::string_view name);
};

// Leaves a picture in the build folder, as shots/NAME.png.
void SavePicture(std::string_view name, const Bitmap& picture);

// The colour at a screen position, counted from the bottom left.
Color ColorAt(const Bitmap& frame, Vec2 position);

void PrintTo(const Color& color, std::ostream* out);

MATCHER_P2(IsColorNear, expected, tolerance, "") {
  return glm::all(glm::lessThanEqual(glm::abs(arg.ToVec4() - expected.ToVec4()), Vec4(tolerance)));
}

inline auto IsColor(float r, float g, float b, float a = 1) { return IsColorNear(Color{r, g, b, a}, 0.02f); }

}  // namespace hexwatch
