// What lies below this object is seen, and hit, only inside its rectangle.
#pragma once

#include "engine/ui/base/widget.h"

namespace hexwatch {

class RectMask : public Widget {
 public:
  void Exert(Influence& influence) const override { influence.clips = true; }
};

}  // namespace hexwatch
