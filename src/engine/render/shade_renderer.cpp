/*
 * Leaves the round fade to the shader, adding one quad two radii wide, or none.
 */
#include "engine/render/shade_renderer.h"

namespace hexwatch {

void ShadeRenderer::Draw(QuadBatch& batch) const {
  if (!(radius > 0)) return;
  batch.SetTransform(transform().WorldMatrix());
  batch.AddRect({.disc = solid_part}, {{-radius, -radius}, {radius, radius}}, color);
}

}  // namespace hexwatch
