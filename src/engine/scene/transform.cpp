/*
 * Keeps an object's placement as plain values and derives its world matrix and size on demand.
 * Setters mark the object and everything below it stale; the next read refreshes it, and its
 * ancestors first, through Parent().
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace hexwatch {

void Transform::SetRotation(Quat rotation) {
  // Without this, setting an equal rotation would overwrite angles such as 720 degrees with
  // converted ones.
  if (rotation == values_.rotation) return;
  values_.euler_angles = ToEuler(rotation);
  Change(values_.rotation, rotation);
}

void Transform::SetEulerAngles(Vec3 degrees) {
  values_.euler_angles = degrees;
  Change(values_.rotation, FromEuler(degrees));
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Change(values_.anchor_min, min);
  Change(values_.anchor_max, max);
}

// With the pivot at one half, corners (10, 20) and (110, 60) give a size delta of (100, 40) and a
// position of (60, 40).
void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * values_.pivot);
}

void Transform::SetWorldPosition(Vec3 position) {
  SetLocalPosition(Parent() ? Parent()->WorldToLocal(position) : position);
}

Quat Transform::WorldRotation() const {
  return Parent() ? Parent()->WorldRotation() * values_.rotation : values_.rotation;
}

void Transform::SetWorldRotation(Quat rotation) {
  SetRotation(Parent() ? glm::inverse(Parent()->WorldRotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * values_.scale : values_.scale; }

Vec3 Transform::WorldToLocal(Vec3 point) const {
  const Vec3 in_parent = Parent() ? Parent()->WorldToLocal(point) : point;
  // A zero scale is swapped for 1 to avoid dividing by zero; the world matrix would have no
  // inverse there.
  const Vec3 scale = glm::mix(values_.scale, Vec3(1), glm::equal(values_.scale, Vec3(0)));
  return glm::inverse(values_.rotation) * (in_parent - LocalPosition()) / scale;
}

// The derived values stay behind, since they depend on this object's own parent.
void Transform::CopyFrom(const Transform& other) {
  values_ = other.values_;
  Invalidate();
}

void Transform::Refresh() const {
  Mat4 local = glm::mat4_cast(values_.rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= values_.scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  // For a parent 200 wide, anchors from 0 to 1 and a size delta of -20 give a width of 180.
  derived_ = {.world = Parent() ? Parent()->WorldMatrix() * local : local,
              .size = AnchorSpan() + values_.size_delta,
              .version = derived_.version + 1,
              .stale = false};
}

// Refreshing an object refreshes its ancestors, so everything below a stale object is stale already.
void Transform::Invalidate() {
  if (std::exchange(derived_.stale, true)) return;
  for (const auto& child : object_.children()) child->transform().Invalidate();
}

const Transform* Transform::Parent() const { return object_.parent() ? &object_.parent()->transform() : nullptr; }

Vec2 Transform::AnchorSpan() const {
  return Parent() ? Parent()->Size() * (values_.anchor_max - values_.anchor_min) : Vec2();
}

// Measured from the parent's pivot. In a parent of 200 by 100 with a central pivot, anchors at (1,
// 1) give (100, 50).
Vec3 Transform::AnchorPoint() const {
  if (!Parent()) return {};
  const Vec2 fraction = values_.anchor_min + (values_.anchor_max - values_.anchor_min) * values_.pivot;
  return {Parent()->Size() * (fraction - Parent()->Pivot()), 0};
}

}  // namespace hexwatch
