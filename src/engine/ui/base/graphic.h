// A widget that shows something in a colour: a picture or a text.
#pragma once

#include "engine/ui/base/widget.h"

namespace hexwatch {

class Graphic : public Widget {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool CatchesPointer() const override { return raycast_target; }

  bool raycast_target = true;  // Also while it is transparent.
  // It is meant to lie over other texts or pictures of its panel, such as a badge on a corner, so that the screen's
  // checks let the overlap pass.
  bool may_overlap = false;
  FIELDS(color_, raycast_target, may_overlap)

 private:
  Color color_;
};

}  // namespace hexwatch
