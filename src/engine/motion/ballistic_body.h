// Lets an object fly and tumble under gravity. It meets nothing on its way.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class BallisticBody : public Component {
 public:
  // Pushes the body away from `center`: fully at the centre, and less and less out to `radius`. A radius of 0 has no
  // limit.
  void AddExplosionImpulse(float force, Vec3 center, float radius);

  void OnFixedUpdate() override;

  float mass = 1;
  float gravity = 9.81f;
  Vec3 velocity;
  Vec3 spin;  // Radians a second about its direction.
  FIELDS(mass, gravity, velocity, spin)
};

}  // namespace hexwatch
