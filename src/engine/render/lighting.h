// The plain values that describe light. Only lit meshes are touched by them.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace hexwatch {

// An area light shines like a point light.
enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// The light that comes from everywhere, and what distance does to colours.
struct Air {
  Color sky_color{0.4f, 0.4f, 0.4f};     // Falls on what faces up.
  Color ground_color{0.2f, 0.2f, 0.2f};  // Falls on what faces down.
  Color haze_color = Color::Clear();     // Its opacity is reached at `haze_end`.
  float haze_start = 0;                  // From the camera.
  float haze_end = 100;
  Color vignette = Color::Clear();  // Multiplies the corners of the picture, as strongly as it is opaque.
  FIELDS(sky_color, ground_color, haze_color, haze_start, haze_end, vignette)

  bool operator==(const Air&) const = default;
};

}  // namespace hexwatch
