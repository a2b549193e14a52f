// The nine places in a box, named like a layout's anchors.
#pragma once

#include "engine/core/geometry.h"

namespace hexwatch {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// (0, 0) is the lower left, (1, 1) the upper right.
inline Vec2 ToFractions(Alignment alignment) {
  constexpr int kPlacesPerRow = 3;
  const int index = static_cast<int>(alignment);
  return Vec2(index % kPlacesPerRow, index / kPlacesPerRow) / 2.0f;
}

}  // namespace hexwatch
