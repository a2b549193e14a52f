/*
 * Adds up pushes in `velocity` and `spin`, which each fixed step then turns into movement and
 * rotation in world space.
 */
#include "engine/motion/ballistic_body.h"

namespace hexwatch {

void BallisticBody::AddExplosionImpulse(float force, Vec3 center, float radius) {
  const Vec3 up(0, 1, 0);
  const Vec3 away = transform().WorldPosition() - center;
  // With a radius of 4, a body at distance 1 gets 0.75 of the force.
  const float strength = radius > 0 ? InverseLerp(radius, 0, glm::length(away)) : 1;
  const Vec3 direction = Normalized(away) == Vec3(0) ? up : Normalized(away);
  const Vec3 push = direction * force * strength / mass;
  velocity += push;
  // The axis lies level and across the push, so the body's top tips the way it is pushed. A push
  // straight up adds no spin.
  spin += glm::cross(up, push);
}

void BallisticBody::OnFixedUpdate() {
  const float seconds = Time::Delta();
  velocity.y -= gravity * seconds;
  transform().SetWorldPosition(transform().WorldPosition() + velocity * seconds);
  // Without spin there is no axis to turn about.
  if (Normalized(spin) == Vec3(0)) return;
  transform().SetWorldRotation(
      glm::normalize(glm::angleAxis(glm::length(spin) * seconds, Normalized(spin)) * transform().WorldRotation()));
}

}  // namespace hexwatch
