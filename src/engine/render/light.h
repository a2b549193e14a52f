// What lights the meshes. Every enabled light shines for every camera, along its object's +z where it has a direction.
// Shadows are cast by one light only: the brightest directional one that asks for them.
#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace hexwatch {

class Light : public Component {
 public:
  Light() { Roster<Light>::Join(this); }

  LightType type = LightType::Directional;
  Color color;
  float intensity = 1;
  float range = 10;
  float spot_angle = 30;  // From edge to edge, in degrees.
  LightShadows shadows = LightShadows::None;
  float shadow_strength = 1;
  FIELDS(type, color, intensity, range, spot_angle, shadows, shadow_strength)
};

// Sets the air for all cameras. Where several are enabled, the newest holds.
class Atmosphere : public Component, public Air {
 public:
  Atmosphere() { Roster<Atmosphere>::Join(this); }

  DERIVED_FIELDS(Air)
};

}  // namespace hexwatch
