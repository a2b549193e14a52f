// A paper doll: a body, the parts that it wears and its paints. Every picture of a character is this doll in some
// pose, seen through some window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/cast/doll/palette.h"
#include "builder/cast/doll/part_library.h"
#include "builder/cast/doll/rig.h"
#include "engine/core/geometry.h"

namespace hexwatch {

// No rig carries this layer: it is what flies when the doll shoots.
inline constexpr char kMissileLayer[] = "missile";

// A build of person, or a kind of creature.
struct DollBody {
  const DollRig* rig = nullptr;
  DollPose build;  // Added to every pose.
  std::map<std::string, Vec2> pivots;
  std::vector<const DollPart*> parts;
  std::string style;  // The poses that it moves by, unless its weapon has a say.
};

// What a picture shows of the doll's space, and how.
struct Framing {
  IVec2 pixels;
  Vec2 top_left;
  float scale = 1;    // Pixels per unit of the doll.
  float contour = 0;  // How much the figure's outline is thickened, in the doll's units.
};

struct Doll {
  // As DollRig::FindPose, in the doll's own style.
  DollPose FindPose(const std::string& names) const { return body->rig->FindPose(names, style); }
  JointPlacement Face(const DollPose& pose) const;
  bool HasMissile() const;

  // Whole SVG documents. The missile is drawn around the origin.
  std::string Draw(const DollPose& pose, const Framing& view) const;
  std::string DrawMissile(const Framing& view) const;

  const DollBody* body = nullptr;
  std::vector<const DollPart*> parts;
  DollPalette palette;
  std::string style;
  std::string recipe;  // Differs whenever the doll's pictures could.
};

}  // namespace hexwatch
