// The surface that the game is shown on, in pixels. The window keeps it up to date; without one it is whatever a test
// sets.
#pragma once

#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/core/instances.h"

namespace hexwatch {

inline constexpr int kReferenceWidth = 1920;
inline constexpr int kReferenceHeight = 1080;

// Screen pixels to a unit of the reference screen on a screen of that size, as large as lets all of it show.
inline float ReferenceScale(Vec2 pixels) { return std::min(pixels.x / kReferenceWidth, pixels.y / kReferenceHeight); }

class Screen {
 public:
  static int Width() { return Shared<Screen>().size_.x; }
  static int Height() { return Shared<Screen>().size_.y; }
  static Vec2 Size() { return Shared<Screen>().size_; }
  static float Dpi() { return Shared<Screen>().dpi_; }
  // The part that no notch or rounded corner covers.
  static Rect SafeArea() { return Shared<Screen>().safe_area_; }

  // Also makes the whole screen safe.
  static void SetSize(IVec2 size) {
    Shared<Screen>().size_ = size;
    SetSafeArea({{}, size});
  }
  static void SetSafeArea(Rect area) { Shared<Screen>().safe_area_ = area; }
  static void SetDpi(float dpi) { Shared<Screen>().dpi_ = dpi; }

 private:
  IVec2 size_{kReferenceWidth, kReferenceHeight};
  Rect safe_area_{{}, size_};
  float dpi_ = 96;
};

}  // namespace hexwatch
