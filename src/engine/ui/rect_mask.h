// What lies below this object is seen, and hit, only inside its rectangle; and a long list that is seen through such a
// mask skips the items that it hides whole.
#pragma once

#include "engine/ui/base/widget.h"

namespace hexwatch {

class RectMask : public Widget {
 public:
  void Exert(Influence& influence) const override { influence.clips = true; }
};

// On an object whose children each draw, and catch the pointer, only inside their own rectangles, such as the items of
// a scroll view's content: a child that the clips hide whole is not walked when drawing, nor one away from the pointer
// when finding what it is over, which spares going through every item of a long list each frame.
class CullsHidden : public Widget {
 public:
  void Exert(Influence& influence) const override { influence.culls_children = true; }
};

}  // namespace hexwatch
