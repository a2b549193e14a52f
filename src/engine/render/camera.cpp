/*
 * Works out what a camera sees and converts between screen points and the world. HalfExtent gives
 * half the visible width and height at a distance, and the projection, the rays and both point
 * conversions are built on it, so they agree with one another. Sizes come from the target texture
 * if there is one, or else from Screen.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/roster.h"

namespace hexwatch {

Camera::Camera() { Roster<Camera>::Join(this); }

bool Camera::SeesLayer(int layer) const { return layers.empty() || std::ranges::find(layers, layer) != layers.end(); }

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

Vec2 Camera::HalfExtent(float distance) const {
  // At 60 degrees and a distance of 10 this is 10 * tan(30 degrees) = 5.77, and 10.26 to the side
  // on a 16:9 surface.
  const float half_height = orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2);
  return {half_height * PixelSize().x / PixelSize().y, half_height};
}

View Camera::GetView() const {
  const Vec2 half = HalfExtent(near_plane);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
  const Quat rotation = transform().WorldRotation();
  const Vec3 position = transform().WorldPosition();
  // The camera's pose undone: the position is taken off first, then the rotation.
  return {.world_to_clip = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position),
          .size = PixelSize(),
          .position = position,
          .right = rotation * Vec3(1, 0, 0),
          .up = rotation * Vec3(0, 1, 0),
          .forward = rotation * Vec3(0, 0, 1),
          .perspective = !orthographic};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec2 off_center = point / PixelSize() * 2.0f - 1.0f;
  const Vec3 ahead(orthographic ? Vec2(0) : off_center * HalfExtent(1), 1);
  return {ScreenToWorldPoint(point, near_plane), transform().WorldRotation() * Normalized(ahead)};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float distance) const {
  const Vec2 off_center = point / PixelSize() * 2.0f - 1.0f;
  return transform().WorldPosition() + transform().WorldRotation() * Vec3(off_center * HalfExtent(distance), distance);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 seen = glm::inverse(transform().WorldRotation()) * (point - transform().WorldPosition());
  const Vec2 half = HalfExtent(seen.z);
  // In perspective the extent is zero level with the camera, where the middle stands in for a
  // division by zero.
  const Vec2 off_center = half.y != 0 ? Vec2(seen) / half : Vec2(0);
  return {(off_center + 1.0f) / 2.0f * PixelSize(), seen.z};
}

}  // namespace hexwatch
