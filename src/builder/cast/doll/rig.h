// The skeleton of a kind of figure and all that it can do: its joints, the order of its layers, its poses, and the
// frames of its battle actions. Read from content/cast/rigs. Coordinates are SVG's, with the origin between the feet;
// angles are in degrees, counter-clockwise.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/cast/doll/part_library.h"
#include "data/battle/character_animation_data.h"
#include "engine/core/geometry.h"

namespace hexwatch {

struct SourceNode;

struct JointMove {
  float angle = 0;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
};

// Poses add up, so a frame can be "ready" plus "breathe".
struct DollPose {
  std::map<std::string, JointMove> moves;
  std::vector<const DollPart*> wear;  // Each takes the place of the doll's own parts of its category.

  DollPose& operator+=(const DollPose& other);
};

// Where a joint ended up.
struct JointPlacement {
  glm::mat3 matrix{1};
  float angle = 0;
  bool mirrored = false;

  Vec2 Origin() const { return Vec2(matrix[2]); }
};

class DollRig {
 public:
  struct Layer {
    std::string name;
    std::string joint;
  };

  struct Action {
    AnimAction action;
    float speed = 1;
    std::vector<std::string> frames;  // Each as FindPose takes it.
  };

  DollRig(const SourceNode& node, const PartLibrary& parts);

  DollPose ReadPose(const SourceNode& node, const PartLibrary& parts) const;
  // The sum of the poses named in `names`, separated by blanks. "<style>.<name>" is preferred to "<name>".
  DollPose FindPose(const std::string& names, const std::string& style) const;
  // `pivots` are the points that joints turn about, where that is not their origin.
  std::map<std::string, JointPlacement> Place(const DollPose& pose, const std::map<std::string, Vec2>& pivots) const;

  const std::vector<Layer>& Layers() const { return layers_; }  // From back to front.
  const std::map<std::string, DollPose>& Poses() const { return poses_; }
  const std::vector<Action>& Actions() const { return actions_; }

 private:
  struct Joint {
    std::string name;
    std::string parent;
    Vec2 at;
    bool mirrored;  // Flipped, so that one drawing and one angle serve both sides.
    bool level;     // Does not turn with its parent.
  };

  void RequireJoint(const std::string& name, const SourceNode& asked_by) const;

  Where where_;
  std::vector<Joint> joints_;  // Parents come first.
  std::vector<Layer> layers_;
  std::map<std::string, DollPose> poses_;
  std::vector<Action> actions_;
};

// Reads [x, y].
Vec2 ReadPoint(const SourceNode& node);

}  // namespace hexwatch
