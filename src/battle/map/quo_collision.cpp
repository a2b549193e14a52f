/*
 * Answers where and when circles, segments, lines and convex outlines meet, in stateless
 * functions. The moving-shape queries reduce to one quadratic in time, where 0 and 1 are the ends
 * of the move: against a point it is solved directly, against a line after removing the motion
 * along that line. The segment query first rejects paths that stay too far away, then combines the
 * line's times with those of the two end points.
 */
#include "battle/map/quo_collision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

using Contact = quoCollision::Contact;

// The two times at which `offset + move * t` has the length `radius`. `move` must not be zero.
template <class Vector>
Contact TimesAtDistance(Vector offset, Vector move, float radius) {
  // Squaring the length gives a*t*t + b*t + c = 0 with c = |offset|^2 - radius^2. For offset (-3,
  // 0), move (6, 0) and radius 1, a is 36, b is -36 and the discriminant 144, so the times are 1/3
  // and 2/3.
  const float a = glm::dot(move, move);
  const float b = 2 * glm::dot(move, offset);
  const float discriminant = b * b - 4 * a * (glm::dot(offset, offset) - radius * radius);
  if (discriminant < 0) return {};
  const float root = std::sqrt(discriminant);
  // As a is positive, the first root is the earlier one. The times are not clamped: a negative one
  // lies before the move began.
  return {true, true, (-b - root) / (2 * a), (root - b) / (2 * a)};
}

// The same for the distance from the line through the origin along `line`.
template <class Vector>
Contact TimesAtDistanceFromLine(Vector offset, Vector move, Vector line, float radius) {
  const auto across = [line](Vector v) { return v - line * (glm::dot(v, line) / glm::dot(line, line)); };
  const Vector move_across = across(move);
  // Moving along the line never changes the distance to it, so there are no times to report. The
  // negated comparison also catches the NaN that a line of zero length produces in across.
  if (!(glm::dot(move_across, move_across) > quoCollision::SPEED_EPSILON)) return {};
  return TimesAtDistance(across(offset), move_across, radius);
}

bool IsWithinMove(float time) { return time >= 0 && time <= 1; }

}  // namespace

bool quoCollision::Is2LineSegmentCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // The product is positive when c and d lie strictly on the same side of the line through a and
  // b. The next line asks the same of a and b against c and d. For a (0, 0), b (2, 0), c (1, 1), d
  // (1, -1) both products are -4, so the segments cross.
  if (Cross2D(a - b, c - a) * Cross2D(a - b, d - a) > 0) return false;
  return !(Cross2D(c - d, a - c) * Cross2D(c - d, b - c) > 0);
}

float quoCollision::TwoLineSegmentDistance(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  if (Is2LineSegmentCross(p1, p2, p3, p4)) return 0;
  // Segments that do not cross are nearest at an end of one of them, so four point distances
  // suffice. The result is squared, and callers compare it with a squared radius.
  return std::min({PointLineSqrDistance2D(p1, p3, p4), PointLineSqrDistance2D(p2, p3, p4),
                   PointLineSqrDistance2D(p3, p1, p2), PointLineSqrDistance2D(p4, p1, p2)});
}

float quoCollision::PointLineSqrDistance2D(Vec2 pos, Vec2 lineStart, Vec2 lineEnd) {
  return PointLineSqrDistancePos2D(pos, lineStart, lineEnd).sqr_distance;
}

quoCollision::NearestPoint quoCollision::PointLineSqrDistancePos2D(Vec2 pos, Vec2 lineStart, Vec2 lineEnd) {
  const Vec2 line = lineEnd - lineStart;
  const Vec2 to_start = lineStart - pos;
  const float along = -glm::dot(to_start, line);
  const float sqr_length = glm::dot(line, line);
  // A segment of zero length gives along = 0 and returns here, which keeps the divisions by
  // sqr_length below from seeing zero.
  if (along <= 0) return {glm::dot(to_start, to_start), lineStart};
  if (sqr_length < along) return {glm::dot(lineEnd - pos, lineEnd - pos), lineEnd};
  // The cross product is the distance times the segment's length. For pos (1, 2) and a segment
  // from (0, 0) to (4, 0), across is -8, so the squared distance is 64 / 16 = 4 and the nearest
  // point is (1, 0).
  const float across = Cross2D(line, to_start);
  return {across * across / sqr_length, lineStart + line * (along / sqr_length)};
}

bool quoCollision::IsPointPolygonInside2D(Vec2 point, std::span<const Vec2> points) {
  const auto is_left_of_edge = [&](size_t i) { return Cross2D(points[i + 1] - points[i], point - points[i]) > 0; };
  // Inside means on the same side of all edges, so either winding works. At least two points are
  // needed, as edge 0 reads points[1].
  const bool side = is_left_of_edge(0);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    if (is_left_of_edge(i) != side) return false;
  }
  return true;
}

bool quoCollision::IsPointPolygonTouch2D(Vec2 point, float radius, std::span<const Vec2> points) {
  if (IsPointPolygonInside2D(point, points)) return true;
  // In a closed outline the last point equals the first, so the first pass measures a zero-length
  // edge, which the point distance handles.
  Vec2 previous = points.back();
  for (Vec2 next : points) {
    if (PointLineSqrDistance2D(point, previous, next) < radius * radius) return true;
    previous = next;
  }
  return false;
}

Vec3 quoCollision::IntersectPlaneAndLine(Vec3 planeNormal, Vec3 planePosition, Vec3 lineStart, Vec3 lineDir) {
  // Neither vector needs unit length, but lineDir must not be parallel to the plane, or the
  // divisor is zero. The result may lie behind lineStart.
  return lineStart + lineDir * ((glm::dot(planeNormal, planePosition) - glm::dot(planeNormal, lineStart)) /
                                glm::dot(planeNormal, lineDir));
}

Contact quoCollision::CalcCirclePointCollision2D(float radius, Vec2 circleFrom, Vec2 circleTo, Vec2 point) {
  // TimesAtDistance divides by the squared move, so a circle that stands still is answered here,
  // with time_out left at kNever.
  if (circleFrom == circleTo) return {.enters = true, .time_in = 0};
  return TimesAtDistance(circleFrom - point, circleTo - circleFrom, radius);
}

Contact quoCollision::CalcCircleLineSegmentCollision2D(float radius, Vec2 circleFrom, Vec2 circleTo, Vec2 linePoint1,
                                                       Vec2 linePoint2) {
  if (TwoLineSegmentDistance(circleFrom, circleTo, linePoint1, linePoint2) > radius * radius) return {};
  Contact contact =
      TimesAtDistanceFromLine(circleFrom - linePoint1, circleTo - circleFrom, linePoint2 - linePoint1, radius);
  if (!contact.enters) return {};

  // A circle that passes an end of the segment touches it for a shorter time than it touches the infinite line.
  // The near end is the one that the circle meets first along its way.
  std::array<Contact, 2> ends{CalcCirclePointCollision2D(radius, circleFrom, circleTo, linePoint1),
                              CalcCirclePointCollision2D(radius, circleFrom, circleTo, linePoint2)};
  if (glm::dot(linePoint2 - linePoint1, circleTo - circleFrom) < 0) std::swap(ends[0], ends[1]);
  constexpr std::array<const char*, 2> kWhich{"Near", "Far"};
  // Sentinels that any real time replaces. If neither end is reached they stay, and the line's
  // times stand.
  float end_in = kNever;
  float end_out = -kNever;
  size_t in_end = 0;
  size_t out_end = 0;
  for (size_t i = 0; i < ends.size(); ++i) {
    if (ends[i].enters && ends[i].time_in < end_in) std::tie(end_in, in_end) = std::pair(ends[i].time_in, i);
    if (ends[i].leaves && ends[i].time_out > end_out) std::tie(end_out, out_end) = std::pair(ends[i].time_out, i);
  }
  // With a segment from (0, 0) to (10, 0), radius 1 and a move from (-0.6, 2) to (-0.6, -2), the
  // line gives 0.25 to 0.75 and the near end narrows that to 0.3 to 0.7.
  if (end_in != kNever && end_in > contact.time_in) {
    contact.time_in = end_in;
    LOG_INFO("        In EndPoint {}", kWhich[in_end]);
  }
  if (end_out != -kNever && end_out < contact.time_out) {
    contact.time_out = end_out;
    LOG_INFO("        Out EndPoint {}", kWhich[out_end]);
  }
  return contact;
}

quoCollision::SphereContact quoCollision::CalcSphereLineCollision(float radius, Vec3 circleFrom, Vec3 circleTo,
                                                                  Vec3 lineStart, Vec3 lineEnd) {
  const Vec3 move = circleTo - circleFrom;
  const Contact times = TimesAtDistanceFromLine(circleFrom - lineStart, move, lineEnd - lineStart, radius);
  if (!times.enters) return {{}, circleFrom};
  // The times stay unclamped and the flags are judged separately: a sphere already touching at the
  // start can have enters false and leaves true, with a position behind circleFrom.
  return {{IsWithinMove(times.time_in), IsWithinMove(times.time_out), times.time_in, times.time_out},
          circleFrom + move * times.time_in};
}

}  // namespace hexwatch
