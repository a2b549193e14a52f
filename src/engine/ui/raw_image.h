// Stretches a texture, such as a camera's target, over its rectangle. Without one it shows nothing.
#pragma once

#include "engine/render/quad_batch.h"
#include "engine/ui/base/graphic.h"

namespace hexwatch {

class RawImage : public Graphic {
 public:
  // Gives the rectangle the texture's size in pixels.
  void SetNativeSize() {
    if (texture) transform().SetSize(texture->Size());
  }

  void Draw(QuadBatch& batch, Color tint) const override {
    if (texture) batch.AddRect({texture.get(), blend}, transform().LocalRect(), GetColor() * tint, uv);
  }

  std::shared_ptr<Texture> texture;
  UvRect uv;
  Blend blend = Blend::Alpha;
  DERIVED_FIELDS(Graphic, texture, blend)
};

}  // namespace hexwatch
