// Plane geometry for circles, segments and convex outlines. Distances are squared unless a name says otherwise.
#pragma once

#include <limits>
#include <span>

#include "engine/core/geometry.h"

namespace hexwatch {

class quoCollision {
 public:
  // A squared speed at or below this counts as standing still.
  static constexpr float SPEED_EPSILON = 1e-5f;
  static constexpr float kNever = std::numeric_limits<float>::max();

  // When a moving shape starts and stops touching something, as times where 0 and 1 are the ends of the move.
  struct Contact {
    bool enters = false;
    bool leaves = false;
    float time_in = kNever;
    float time_out = kNever;
  };
  struct SphereContact : Contact {
    Vec3 position;  // of the centre at `time_in`
  };
  struct NearestPoint {
    float sqr_distance = 0;
    Vec2 point;
  };

  static float Cross2D(Vec2 vecA, Vec2 vecB) { return vecA.x * vecB.y - vecA.y * vecB.x; }
  // Touching counts as crossing.
  static bool Is2LineSegmentCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
  static float TwoLineSegmentDistance(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
  static float PointLineSqrDistance2D(Vec2 pos, Vec2 lineStart, Vec2 lineEnd);
  static NearestPoint PointLineSqrDistancePos2D(Vec2 pos, Vec2 lineStart, Vec2 lineEnd);

  // `points` is a convex outline, closed by repeating its first point. A circle that only grazes it does not touch.
  static bool IsPointPolygonInside2D(Vec2 point, std::span<const Vec2> points);
  static bool IsPointPolygonTouch2D(Vec2 point, float radius, std::span<const Vec2> points);

  static Vec3 IntersectPlaneAndLine(Vec3 planeNormal, Vec3 planePosition, Vec3 lineStart, Vec3 lineDir);
  static Contact CalcCirclePointCollision2D(float radius, Vec2 circleFrom, Vec2 circleTo, Vec2 point);
  static Contact CalcCircleLineSegmentCollision2D(float radius, Vec2 circleFrom, Vec2 circleTo, Vec2 linePoint1,
                                                  Vec2 linePoint2);
  // Against the infinite line through the two points; `enters` and `leaves` say whether it happens within the move.
  static SphereContact CalcSphereLineCollision(float radius, Vec3 circleFrom, Vec3 circleTo, Vec3 lineStart,
                                               Vec3 lineEnd);
};

}  // namespace hexwatch
