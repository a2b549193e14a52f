// Where an object is. Besides position, rotation and scale, every object has a rectangle, anchored in its parent's,
// which is what widgets draw and are hit in. In the 3D world rectangles are empty and `Position` is simply the local
// position.
//
// Local space has its origin at the pivot. World values are cached, and worked out again only after a change.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace hexwatch {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& object) : object_(object) {}
  Transform(const Transform&) = delete;

  // The pivot's offset from its anchor.
  Vec3 Position() const { return values_.position; }
  void SetPosition(Vec3 position) { Change(values_.position, position); }
  Vec2 AnchoredPosition() const { return Vec2(values_.position); }
  void SetAnchoredPosition(Vec2 position) { SetPosition({position, values_.position.z}); }
  // The pivot's offset from the parent's pivot.
  Vec3 LocalPosition() const { return values_.position + AnchorPoint(); }
  void SetLocalPosition(Vec3 position) { SetPosition(position - AnchorPoint()); }

  Quat Rotation() const { return values_.rotation; }
  void SetRotation(Quat rotation);
  // As they were set, so that 720 degrees stays 720.
  Vec3 EulerAngles() const { return values_.euler_angles; }
  void SetEulerAngles(Vec3 degrees);

  Vec3 Scale() const { return values_.scale; }
  void SetScale(Vec3 scale) { Change(values_.scale, scale); }
  void SetScale(float scale) { SetScale(Vec3(scale)); }

  // Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with the parent's.
  Vec2 AnchorMin() const { return values_.anchor_min; }
  Vec2 AnchorMax() const { return values_.anchor_max; }
  void SetAnchors(Vec2 min, Vec2 max);
  // A fraction of the own rectangle.
  Vec2 Pivot() const { return values_.pivot; }
  void SetPivot(Vec2 pivot) { Change(values_.pivot, pivot); }
  // What the rectangle measures beyond the span of its anchors: its size, unless it stretches.
  Vec2 SizeDelta() const { return values_.size_delta; }
  void SetSizeDelta(Vec2 size) { Change(values_.size_delta, size); }
  Vec2 Size() const { return Cached().size; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // The lower left and upper right corners, measured from their anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - values_.size_delta * values_.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + values_.size_delta; }
  void SetOffsets(Vec2 min, Vec2 max);
  Rect LocalRect() const { return Rect::FromSize(-Size() * values_.pivot, Size()); }

  const Mat4& WorldMatrix() const { return Cached().world; }
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  void SetWorldPosition(Vec3 position);
  Quat WorldRotation() const;
  void SetWorldRotation(Quat rotation);
  // Exact unless a rotation lies between uneven scales.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return WorldRotation() * Vec3(0, 0, 1); }
  void LookAt(Vec3 target) { SetWorldRotation(LookRotation(target - WorldPosition())); }

  Vec3 LocalToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
  // An axis that is scaled to nothing counts as unscaled, so flat things can still be hit.
  Vec3 WorldToLocal(Vec3 point) const;

  // Changes whenever the world matrix or the size may have.
  std::uint32_t Version() const { return Cached().version; }

  void CopyFrom(const Transform& other);

 private:
  friend class GameObject;

  struct Values {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 euler_angles;
    Vec3 scale{1};
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size_delta;
  };

  struct Derived {
    Mat4 world;
    Vec2 size;
    std::uint32_t version = 0;
    bool stale = true;
  };

  template <class T>
  void Change(T& value, T to) {
    if (value == to) return;
    value = to;
    Invalidate();
  }

  const Derived& Cached() const {
    if (derived_.stale) Refresh();
    return derived_;
  }

  void Refresh() const;
  void Invalidate();
  const Transform* Parent() const;
  Vec2 AnchorSpan() const;
  Vec3 AnchorPoint() const;

  GameObject& object_;
  Values values_;
  mutable Derived derived_;
};

}  // namespace hexwatch
