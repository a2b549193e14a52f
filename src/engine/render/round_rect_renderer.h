// A rectangle with round corners in one colour, centred on its object in the object's x-y plane. The shader works it
// out in one quad, where a nine-sliced picture of it takes nine: cheaper for the many small frames of a battle's bars.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

class RoundRectRenderer : public Drawable {
 public:
  void Draw(QuadBatch& batch) const override;

  Vec2 size{1, 1};          // In local units.
  float corner_radius = 0;  // In local units; at most half the shorter side.
  Color color;
  DERIVED_FIELDS(Drawable, size, corner_radius, color)
};

}  // namespace hexwatch
