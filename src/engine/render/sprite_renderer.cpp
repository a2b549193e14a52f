/*
 * Draws the sprite at its natural size, or stretched to `size` about the same pivot.
 */
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void SpriteRenderer::Draw(QuadBatch& batch) const {
  if (!sprite) return;
  Mat4 placement = transform().WorldMatrix();
  // Negating a column mirrors that axis about the local origin, where the pivot lies.
  if (flip_x) placement[0] = -placement[0];
  if (flip_y) placement[1] = -placement[1];
  batch.SetTransform(placement);
  if (!size) return batch.AddSprite(*sprite, sprite->Bounds(), color, blend);
  batch.AddSlicedSprite(*sprite, Rect::FromSize(-sprite->pivot * *size, *size), color, 1 / sprite->pixels_per_unit,
                        true, blend);
}

}  // namespace hexwatch
