// One complete SVG document, from a source file or put together by a step. Its root element
// states the size in pixels (`width`, `height`) and, if it needs them:
//   data-border="left bottom right top"   the edges that a sliced image does not stretch
//   data-pivot="x y"                      as fractions from the bottom left; the centre by default
//   data-pixels-per-unit="n"              its size in the world; 100 by default
#pragma once

#include <string>

#include "builder/pipeline/problems.h"

namespace hexwatch {

struct Drawing {
  std::string name;  // The sprite's name in an atlas, and the caption on a contact sheet.
  std::string svg;
  Where where;
};

}  // namespace hexwatch
