// Shows a sprite in its object's x-y plane, with the sprite's pivot at the object's position.
#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

class SpriteRenderer : public Drawable {
 public:
  void Draw(QuadBatch& batch) const override;

  std::shared_ptr<Sprite> sprite;  // Without one nothing shows.
  Color color;
  bool flip_x = false;  // About the pivot.
  bool flip_y = false;
  Blend blend = Blend::Alpha;
  // In local units. When set, the sprite is stretched to this size, in nine slices if it has a border.
  std::optional<Vec2> size;
  DERIVED_FIELDS(Drawable, sprite, color, flip_x, flip_y, blend, size)
};

}  // namespace hexwatch
