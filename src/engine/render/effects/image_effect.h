// Reworks the picture of the camera on the same object. Several work one after another, in the object's order.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class Gpu;
class Texture;

class ImageEffect : public Component {
 public:
  // An effect that would change nothing says so, and then costs nothing.
  virtual bool HasEffect() const { return true; }
  // `source` is a copy of what `target` (null for the screen) holds, so leaving the target alone passes it through.
  virtual void Apply(Gpu& gpu, const Texture& source, const Texture* target) = 0;
};

}  // namespace hexwatch
