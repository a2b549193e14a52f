// Turns a camera's picture into a pond that the pointer stirs. The water is simulated in small buffers, two steps for
// every picture drawn.
#pragma once

#include <memory>

#include "engine/render/effects/image_effect.h"

namespace hexwatch {

class RippleImageEffect : public ImageEffect {
 public:
  // What the screen's size is divided by for the buffers.
  enum class Quality { High = 2, Medium = 3, Low = 4, VeryLow = 6 };

  // Disables itself on a device that refuses its shaders.
  void Apply(Gpu& gpu, const Texture& source, const Texture* target) override;

  // Null until the first picture.
  const Texture* BufferA() const { return bufferA.get(); }
  float FrameCount() const { return frameCount; }

  Quality quality = Quality::High;
  float intensity = 2.5f;
  float damping = 0.0001f;
  float size = 1;
  FIELDS(quality, intensity, damping, size)

 private:
  void Simulate(Gpu& gpu, std::shared_ptr<Texture>& older, const Texture& newer, std::shared_ptr<Texture>& cache) const;

  std::shared_ptr<Texture> bufferA;
  std::shared_ptr<Texture> bufferACache;
  std::shared_ptr<Texture> bufferB;
  std::shared_ptr<Texture> bufferBCache;
  float frameCount = 0;
};

}  // namespace hexwatch
