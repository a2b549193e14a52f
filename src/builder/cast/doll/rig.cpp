/*
 * Turns the source of a skeleton into checked joints, layers, poses and actions, and places the
 * joints for one pose at a time. The constructor reads everything once, and a parent, layer or
 * pose that names an unknown joint fails there, at the spot where it was written. Afterwards
 * FindPose sums named poses into one, and Place walks the joints from parent to child to give each
 * its matrix in the figure's coordinates.
 */
#include "builder/cast/doll/rig.h"

#include <fmt/core.h>

#include <algorithm>

#include "builder/pipeline/source_node.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

// An angle, or [angle, x, y], or [angle, x, y, scale x, scale y].
JointMove ReadMove(const SourceNode& node) {
  if (!node.IsList()) return {node.Float()};
  std::vector<float> numbers;
  for (const SourceNode& item : node.Items()) numbers.push_back(item.Float());
  if (numbers.size() == 3) return {numbers[0], {numbers[1], numbers[2]}};
  if (numbers.size() != 5) node.Fail("a move is an angle, [angle, x, y] or [angle, x, y, scale x, scale y]");
  return {numbers[0], {numbers[1], numbers[2]}, {numbers[3], numbers[4]}};
}

DollRig::Action ReadAction(const SourceNode& node) {
  node.AllowOnly({"speed", "frames"});
  // The key is compared with the name of each action number in turn. Frames stay text here, so a
  // pose name in them is first looked up when FindPose is given it.
  for (int number = 0; number < CHAR_ANIM_DEFINES::ACTION_NUM; ++number) {
    DollRig::Action action{static_cast<AnimAction>(number), node.FloatOr("speed", 1), {}};
    if (CHAR_ANIM_DEFINES::ActionName(action.action) != node.key) continue;
    for (const SourceNode& frame : node["frames"].Items()) action.frames.push_back(frame.Text());
    return action;
  }
  node.Fail(fmt::format("there is no action {}", node.key));
}

bool Flag(const SourceNode& node, std::string_view name) { return node.Find(name) && node[name].Bool(); }

// glm fills a matrix column by column, so the last three numbers are the shift.
glm::mat3 Translation(Vec2 by) { return {1, 0, 0, 0, 1, 0, by.x, by.y, 1}; }
glm::mat3 Scaling(Vec2 by) { return {by.x, 0, 0, 0, by.y, 0, 0, 0, 1}; }

// The x axis goes to (cos, -sin). With y pointing down that is a counter-clockwise turn: 90
// degrees takes (1, 0) to (0, -1), which is up on the page.
glm::mat3 Rotation(float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {cos, -sin, 0, sin, cos, 0, 0, 0, 1};
}

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& key, T fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

Vec2 ReadPoint(const SourceNode& node) {
  if (node.Items().size() != 2) node.Fail("a point is [x, y]");
  return {node.Items()[0].Float(), node.Items()[1].Float()};
}

DollPose& DollPose::operator+=(const DollPose& other) {
  for (const auto& [joint, move] : other.moves) {
    // A joint that the sum lacks starts as the default move, which changes nothing: angle 0,
    // offset 0, scale 1. Scales multiply while the rest adds, so 2 on top of 0.5 gives 1.
    JointMove& sum = moves[joint];
    sum = {sum.angle + move.angle, sum.offset + move.offset, sum.scale * move.scale};
  }
  wear.insert(wear.end(), other.wear.begin(), other.wear.end());
  return *this;
}

DollRig::DollRig(const SourceNode& node, const PartLibrary& parts) : where_(node.where) {
  node.AllowOnly({"joints", "layers", "poses", "actions"});
  for (const SourceNode& joint : node["joints"].Members()) {
    joint.AllowOnly({"parent", "at", "mirrored", "level"});
    const std::string parent = joint.TextOr("parent", "");
    // Only the joints read so far are known, so a parent must be listed before its children. Place
    // depends on that order, and it rules out cycles.
    if (!parent.empty()) RequireJoint(parent, joint);
    const Vec2 at = joint.Find("at") ? ReadPoint(joint["at"]) : Vec2(0);
    joints_.push_back({joint.key, parent, at, Flag(joint, "mirrored"), Flag(joint, "level")});
  }
  for (const SourceNode& entry : node["layers"].Items()) {
    for (const SourceNode& layer : entry.Members()) {
      RequireJoint(layer.Text(), layer);
      layers_.push_back({layer.key, layer.Text()});
    }
  }
  for (const SourceNode& pose : node["poses"].Members()) poses_[pose.key] = ReadPose(pose, parts);
  for (const SourceNode& action : node["actions"].Members()) actions_.push_back(ReadAction(action));
}

void DollRig::RequireJoint(const std::string& name, const SourceNode& asked_by) const {
  if (std::ranges::count(joints_, name, &Joint::name) == 0) asked_by.Fail(fmt::format("there is no joint {}", name));
}

DollPose DollRig::ReadPose(const SourceNode& node, const PartLibrary& parts) const {
  DollPose pose;
  for (const SourceNode& member : node.Members()) {
    if (member.key == "wear") {
      for (const SourceNode& part : member.Items()) pose.wear.push_back(&parts.Get(part.Text(), part.where));
    } else {
      RequireJoint(member.key, member);
      pose.moves[member.key] = ReadMove(member);
    }
  }
  return pose;
}

DollPose DollRig::FindPose(const std::string& names, const std::string& style) const {
  DollPose sum;
  for (const std::string& name : Split(names, ' ')) {
    // With an empty style this looks for ".ready" first, then falls back to "ready".
    auto found = poses_.find(fmt::format("{}.{}", style, name));
    if (found == poses_.end()) found = poses_.find(name);
    if (found == poses_.end()) throw ContentError(where_, fmt::format("there is no pose {} for {}", name, style));
    sum += found->second;
  }
  return sum;
}

std::map<std::string, JointPlacement> DollRig::Place(const DollPose& pose,
                                                     const std::map<std::string, Vec2>& pivots) const {
  std::map<std::string, JointPlacement> placed;
  for (const Joint& joint : joints_) {
    // A root's empty parent name finds nothing and yields the identity placement.
    const JointPlacement parent = ValueOr(placed, joint.parent, {});
    const JointMove move = ValueOr(pose.moves, joint.name, {});
    const Vec2 pivot = ValueOr(pivots, joint.name, Vec2(0));
    // Two flips cancel, so a mirrored joint on a mirrored parent is the right way round again.
    const bool mirrored = parent.mirrored != joint.mirrored;
    const float side = mirrored ? -1 : 1;
    // A level joint takes its parent's turn back out. With the parent at 30 and a move of 10, turn
    // is -20 and the joint ends at 10; if mirrored, turn is 40 and it ends at -10.
    const float turn = joint.level ? move.angle - parent.angle * side : move.angle;
    // Applied from right to left: scale and turn about the pivot, shift by the offset, flip, then
    // move to the joint's place on its parent. The flip comes after the offset, so offsets are
    // mirrored too, but before `at`, which is not. Only the joint's own flip belongs here, as the
    // parent's matrix already holds those above it.
    const glm::mat3 local = Translation(joint.at) * Scaling({joint.mirrored ? -1 : 1, 1}) *
                            Translation(move.offset + pivot) * Rotation(turn) * Scaling(move.scale) *
                            Translation(-pivot);
    placed[joint.name] = {parent.matrix * local, parent.angle + turn * side, mirrored};
  }
  return placed;
}

}  // namespace hexwatch
