// A component that adds something to the picture: a sprite, a line, a particle system, a canvas, a text in the world.
// The renderer finds every enabled one by itself.
//
// A frame is the cameras in order of depth and then the overlay. A camera draws its lit meshes, and over them its
// drawables by sorting order and, within one order, from far to near. The overlay goes by sorting order alone. Ties
// go to the order of creation.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class Camera;
class QuadBatch;

class Drawable : public Component {
 public:
  Drawable();

  // `camera` is null for the overlay. By default a drawable is shown by every camera that sees its object's layer.
  virtual bool IsDrawnBy(const Camera* camera) const;
  // Must change nothing that the game can notice: a frame may be drawn twice, or not at all.
  virtual void Draw(QuadBatch& batch) const = 0;

  int sorting_order = 0;
  bool depth_test = false;  // Hidden by lit meshes in front of it.
  bool in_overlay = false;  // Shown by the overlay instead, for a sprite or particles among an overlay's widgets.
  FIELDS(sorting_order, depth_test, in_overlay)
};

}  // namespace hexwatch
