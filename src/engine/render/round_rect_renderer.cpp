#include "engine/render/round_rect_renderer.h"

#include <algorithm>

namespace hexwatch {

void RoundRectRenderer::Draw(QuadBatch& batch) const {
  if (!(size.x > 0 && size.y > 0)) return;
  // A corner of no radius still gets a sliver, so that the shader never divides by nothing.
  const float radius = std::clamp(corner_radius, 1e-4f * std::min(size.x, size.y), std::min(size.x, size.y) / 2);
  batch.SetTransform(transform().WorldMatrix());
  batch.AddRect({.disc = 1, .corner = {radius / size.x, radius / size.y}}, Rect::FromSize(-size / 2.0f, size), color);
}

}  // namespace hexwatch
