// Lets the bright parts of the picture glow into their surroundings.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/effects/image_effect.h"

namespace hexwatch {

class Bloom : public ImageEffect {
 public:
  bool HasEffect() const override { return intensity > 0; }
  void Apply(Gpu& gpu, const Texture& source, const Texture* target) override;

  float intensity = 0;     // 1 is a faint shimmer, 10 a flash.
  float diffusion = 7;     // How far the glow spreads, from 1 to 10.
  float threshold = 0.6f;  // The brightness at which a colour begins to glow.
  Color color;
  FIELDS(intensity, diffusion, threshold, color)

 private:
  std::vector<std::shared_ptr<Texture>> levels_;  // Each half the size of the one before.
};

}  // namespace hexwatch
