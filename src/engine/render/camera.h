// Looks along its object's +z and shows what lies on its layers, on the screen or in a target texture. Screen cameras
// draw from the lowest depth up, and the image effects on a camera's object work on everything drawn up to then. A
// camera `in_overlay` draws among the overlay's drawables instead, so that a scene laid over another can bring its own
// camera and effects without going under the other scene's widgets.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Camera : public Component {
 public:
  Camera();

  bool SeesLayer(int layer) const;
  // Of the target, or of the screen.
  Vec2 PixelSize() const;
  View GetView() const;

  // Screen points are pixels from the bottom left. The ray starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  // The point `distance` ahead of the camera, measured along its direction of view.
  Vec3 ScreenToWorldPoint(Vec2 point, float distance) const;
  // z is the distance ahead of the camera; negative behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;

  bool orthographic = false;
  float field_of_view = 60;     // From the bottom of the picture to its top, in degrees.
  float orthographic_size = 5;  // Half the height that an orthographic camera sees.
  float near_plane = 0.3f;
  float far_plane = 1000;
  float depth = 0;
  bool clears = true;  // Starts from `background`, and not from what was drawn before.
  Color background = Color::Black();
  std::vector<int> layers;  // Empty means all.
  // Only for the screen: drawn after the overlay's drawables of `sorting_order` and lower, and before the rest.
  bool in_overlay = false;
  int sorting_order = 0;
  FIELDS(orthographic, field_of_view, orthographic_size, near_plane, far_plane, depth, clears, background, layers,
         in_overlay, sorting_order)

  std::shared_ptr<Texture> target;  // From `Texture::Target`; null for the screen.

 private:
  // Half of what is seen at that distance.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace hexwatch
