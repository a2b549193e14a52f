// The drawn parts of the dolls, read from content/cast/parts. Each file is a category and each group with an id in it
// a part, so hair.svg holds "hair/bob". A part puts shapes on named layers, and the rig says which joint carries a
// layer. docs/cast.md explains the classes that give a shape its paint and finish.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "builder/cast/doll/palette.h"
#include "builder/pipeline/problems.h"

namespace hexwatch {

struct PartShape {
  enum class Kind {
    Solid,   // Filled, shaded away from the light, and outlined.
    Plain,   // Filled and outlined.
    Flat,    // Filled only.
    Line,    // Stroked in its paint.
    Band,    // A thick stroke with an outline: a staff, a tail.
    Group,   // Only its children.
    Shadow,  // The silhouette of another layer.
  };

  Kind kind = Kind::Group;
  Pigment paint;
  std::string path;  // For a shadow, the name of the layer.
  std::string transform;
  float stroke_width = 0;  // 0 is the usual one.
  float opacity = 1;
  bool deep_shade = false;
  std::vector<PartShape> children;  // Those of a filled shape are clipped to it.
};

struct DollPart {
  std::string category;
  std::string style;                    // Of a weapon: the poses that wield it.
  std::vector<std::string> companions;  // Worn with it, unless the doll has its own of their category.
  std::multimap<std::string, PartShape> layers;
  std::string digest;  // Differs whenever the drawing does.
  Where where;
};

class PartLibrary {
 public:
  // Adds the parts of one file. Throws on a shape that it cannot read or whose paint the palette lacks.
  void Load(const std::string& file, std::string_view svg, const DollPalette& palette);

  const DollPart& Get(const std::string& name, const Where& asked_at) const;
  const std::map<std::string, DollPart>& All() const { return parts_; }

 private:
  std::map<std::string, DollPart> parts_;
};

}  // namespace hexwatch
