// Blurs a texture on request, at half size.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hexwatch {

class Texture;

class BlurTexture : public Component {
 public:
  // The one that started last.
  static BlurTexture* instance() { return Slot<BlurTexture>(); }

  // The answer is overwritten by the next call, and has half the size of the first texture ever blurred. It is null
  // without an instance, and stays clear in a game that does not draw.
  static std::shared_ptr<Texture> GetBluredRenderTexture(const Texture& texture, float blurStrength);

  float _offset = 1;  // From tap to tap, in texels.
  FIELDS(_offset)

 protected:
  void OnStart() override { Slot<BlurTexture>() = this; }
};

}  // namespace hexwatch
