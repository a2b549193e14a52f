// A shape that rays can hit, so that things in the world can be pointed at.
#pragma once

#include <limits>
#include <optional>

#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };

  Collider();

  // How far along the ray it enters the shape; empty if it misses or starts inside.
  std::optional<float> Distance(const Ray& ray) const;

  Shape shape = Shape::Box;
  Vec3 center;
  Vec3 size{1};         // Of a box. It may be flat.
  float radius = 0.5f;  // Of a sphere.
  FIELDS(shape, center, size, radius)
};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

// The nearest enabled collider on the ray, among those on the layers whose bits are set.
std::optional<RayHit> Raycast(const Ray& ray, float max_distance = std::numeric_limits<float>::max(),
                              std::uint32_t layer_mask = ~0U);

}  // namespace hexwatch
