/*
 * Finds where rays enter boxes and spheres. Distance carries the ray into the collider's own
 * space, so that EnterBox and EnterSphere can treat the shape as unturned and centred, and Raycast
 * tries the live colliders and keeps the nearest hit.
 */
#include "engine/render/collider.h"

#include "engine/scene/roster.h"

namespace hexwatch {
namespace {

// Both answer in multiples of `step`, for a shape around the origin.
std::optional<float> EnterBox(Vec3 start, Vec3 step, Vec3 half_size) {
  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (step[axis] == 0) {
      if (std::abs(start[axis]) > half_size[axis]) return std::nullopt;
      continue;
    }
    // Where the ray crosses the two faces of this axis; it is in the box while between all three
    // pairs. From z -5 with step 1 and half size 1, that is 4 to 6.
    const float low = (-half_size[axis] - start[axis]) / step[axis];
    const float high = (half_size[axis] - start[axis]) / step[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> EnterSphere(Vec3 start, Vec3 step, float radius) {
  const float step_squared = glm::dot(step, step);
  const float closest = -glm::dot(start, step) / step_squared;
  const Vec3 nearest = start + step * closest;
  const float depth_squared = radius * radius - glm::dot(nearest, nearest);
  // Written this way round so that NaN, from a step of zero length, counts as a miss too.
  if (!(depth_squared >= 0)) return std::nullopt;
  const float enter = closest - std::sqrt(depth_squared / step_squared);
  return enter >= 0 ? std::optional(enter) : std::nullopt;
}

}  // namespace

Collider::Collider() { Roster<Collider>::Join(this); }

std::optional<float> Collider::Distance(const Ray& ray) const {
  // The direction is measured over a long stretch, or rounding would bend it.
  constexpr float kStretch = 100;
  const Vec3 start = transform().WorldToLocal(ray.origin);
  // What one unit along the ray is in local space, so the result still counts along the ray
  // itself: at a scale of 2 the step is half as long.
  const Vec3 step = (transform().WorldToLocal(ray.PointAt(kStretch)) - start) / kStretch;
  return shape == Shape::Box ? EnterBox(start - center, step, size / 2.0f) : EnterSphere(start - center, step, radius);
}

std::optional<RayHit> Raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Roster<Collider>::Live()) {
    if ((layer_mask >> collider->object().layer() & 1U) == 0) continue;
    const std::optional<float> distance = collider->Distance(ray);
    if (!distance || *distance > max_distance) continue;
    nearest = RayHit{collider, ray.PointAt(*distance), *distance};
    // Later colliders must now be at least as near; of two at the same distance, the later wins.
    max_distance = *distance;
  }
  return nearest;
}

}  // namespace hexwatch
