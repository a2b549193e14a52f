// A soft round shade, such as a figure casts on the ground: a disc in its object's x-y plane, centred on the object,
// that keeps its colour out to `solid_part` of its radius and fades to nothing at the rim. The shader works the shade
// out, which the software renderer fills about three times as fast as a picture of it.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

class ShadeRenderer : public Drawable {
 public:
  void Draw(QuadBatch& batch) const override;

  float radius = 0.5f;  // In local units.
  float solid_part = 0;
  Color color{0, 0, 0, 0.5f};
  DERIVED_FIELDS(Drawable, radius, solid_part, color)
};

}  // namespace hexwatch
