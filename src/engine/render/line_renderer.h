// A smooth-edged ribbon through a list of points that always faces the viewer. Width and colour run evenly from the
// start to the end. In the overlay its points are screen pixels.
#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

class LineRenderer : public Drawable {
 public:
  void Draw(QuadBatch& batch) const override;

  void SetWidth(float width) { start_width = end_width = width; }
  void SetColor(Color color) { start_color = end_color = color; }

  std::vector<Vec3> points;  // A line that ends where it began is joined there.
  bool world_space = false;  // The points ignore the object's transform.
  bool separate = false;     // Each two points are a line of their own.
  float start_width = 1;
  float end_width = 1;
  bool width_in_pixels = false;  // Of a screen of the reference height, however far away the line is.
  Color start_color;
  Color end_color;
  Blend blend = Blend::Alpha;
  DERIVED_FIELDS(Drawable, points, world_space, separate, start_width, end_width, width_in_pixels, start_color,
                 end_color, blend)

 private:
  void DrawRibbon(QuadBatch& batch, std::span<const Vec3> path) const;
};

}  // namespace hexwatch
