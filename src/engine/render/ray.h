// A half line in the world.
#pragma once

#include "engine/core/geometry.h"

namespace hexwatch {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // Of length 1.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace hexwatch
