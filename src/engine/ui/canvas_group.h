// Fades, disables or makes untouchable its object and everything below it.
#pragma once

#include "engine/ui/base/widget.h"

namespace hexwatch {

class CanvasGroup : public Widget {
 public:
  void Exert(Influence& influence) const override {
    influence.tint.a *= Clamp01(alpha);
    influence.lets_pointer_through |= !blocks_raycasts;
  }

  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  FIELDS(alpha, interactable, blocks_raycasts)
};

}  // namespace hexwatch
