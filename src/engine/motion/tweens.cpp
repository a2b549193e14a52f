/*
 * Makes the tweens of a transform, colour and opacity out of getters, setters and blends.
 * `TweenVector` and `TweenAxis` bind a pair of `Transform` methods to a `ValueTween`, and paths,
 * shortest turns and shakes get their motion from the blend passed to them. The closures keep a
 * plain pointer or reference to the object, which holds because a tween calls them only while its
 * target lives.
 */
#include "engine/motion/tweens.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/tint.h"
#include "engine/scene/game_object.h"

namespace hexwatch {
namespace {

using VectorGetter = Vec3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vec3);

ValueTween<Vec3> TweenVector(GameObject& object, VectorGetter get, VectorSetter set, Vec3 to, float seconds,
                             ValueTween<Vec3>::Blend blend = LerpUnclamped<Vec3>) {
  Transform* transform = &object.transform();
  return {
      object,          [=] { return (transform->*get)(); }, [=](Vec3 value) { (transform->*set)(value); }, to, seconds,
      std::move(blend)};
}

ValueTween<float> TweenAxis(GameObject& object, VectorGetter get, VectorSetter set, int axis, float to, float seconds,
                            ValueTween<float>::Blend blend = LerpUnclamped<float>) {
  Transform* transform = &object.transform();
  const auto set_axis = [=](float value) {
    // The vector is read anew for each change, so tweens of x and y can run on one object without
    // undoing each other.
    Vec3 vector = (transform->*get)();
    vector[axis] = value;
    (transform->*set)(vector);
  };
  return {object, [=] { return (transform->*get)()[axis]; }, set_axis, to, seconds, std::move(blend)};
}

// Takes the way of at most 180 degrees: from 10 to 350, 520 wraps to 160, which gives -20. The end
// is `to` itself, so the angle is left at 350 and not at -10.
float TurnShortest(float from, float to, float progress) {
  const float way = Repeat(to - from + 180, 360) - 180;
  return progress == 1 ? to : from + way * progress;
}

// At t = 0 this is `from` and at t = 1 it is `to`, so neighbouring pieces meet; `before` and
// `after` only bend the way between.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t * t +
                 (3.0f * (from - to) + after - before) * t * t * t);
}

// Needs at least one point. The first and last points stand in for the neighbours they lack. Three
// points at resolution 10 give 21 samples: 10 for each of the 2 gaps, and the last point, which
// the steps stop short of.
std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points, int resolution) {
  const std::size_t last = points.size() - 1;
  std::vector<Vec3> samples;
  for (std::size_t i = 0; i < last; ++i) {
    for (int step = 0; step < resolution; ++step) {
      samples.push_back(CatmullRom(points[i > 0 ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)],
                                   static_cast<float>(step) / static_cast<float>(resolution)));
    }
  }
  samples.push_back(points.back());
  return samples;
}

// Measures by distance, not by sample, which keeps the pace even: with pieces of 3 and 1, progress
// 0.5 leaves 2, two thirds along the first. From 1 on the result is the last point exactly.
Vec3 AlongLine(const std::vector<Vec3>& line, float progress) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  float left = length * progress;
  for (std::size_t i = 1; i < line.size() && progress < 1; ++i) {
    const float piece = glm::distance(line[i - 1], line[i]);
    if (left < piece) return Lerp(line[i - 1], line[i], left / piece);
    left -= piece;
  }
  return line.back();
}

// The offsets that a shake swings through; the first and the last are zero.
std::vector<Vec3> Swings(float seconds, const Shake& shake) {
  // With 10 vibrations, 0.5 seconds give a count of 5: four swings between two zeros, fading by 1,
  // 0.8, 0.6 and 0.4. The least count of 2 leaves one swing.
  const int count = std::max(ToInt(static_cast<float>(shake.vibrations) * seconds), 2);
  RandomSource random(Time::FrameCount());
  float degrees = random.Range(0.0f, 360.0f);
  std::vector<Vec3> offsets(1);
  for (int i = 0; i < count - 1; ++i) {
    degrees += 180 + random.Range(-shake.randomness, shake.randomness);
    const float fade = shake.fade_out ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    offsets.push_back(Vec3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0) * shake.strength *
                      fade);
  }
  offsets.emplace_back();
  return offsets;
}

// The blend ignores its target value and adds an offset to the one recorded at the start, so the
// zero offset at the end restores it.
Tween ShakeVector(GameObject& object, VectorGetter get, VectorSetter set, float seconds, const Shake& shake) {
  const auto swing = [offsets = Swings(seconds, shake)](Vec3 rest, Vec3, float progress) {
    const float at = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
    // At most the last index but one, so that `from + 1` exists at progress 1.
    const auto from = std::min(ToInt<std::size_t>(at), offsets.size() - 2);
    return rest + Lerp(offsets[from], offsets[from + 1], Eased(Ease::InOutSine, at - static_cast<float>(from)));
  };
  return TweenVector(object, get, set, {}, seconds, swing).SetEase(Ease::Linear);
}

}  // namespace

ValueTween<Vec3> TweenPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

ValueTween<Vec3> TweenLocalPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

ValueTween<float> TweenLocalX(GameObject& object, float to, float seconds) {
  return TweenAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, seconds);
}

ValueTween<float> TweenLocalY(GameObject& object, float to, float seconds) {
  return TweenAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, seconds);
}

ValueTween<Vec3> TweenWorldPosition(GameObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &Transform::WorldPosition, &Transform::SetWorldPosition, to, seconds);
}

ValueTween<Vec3> TweenScale(GameObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &Transform::Scale, &Transform::SetScale, to, seconds);
}

ValueTween<float> TweenRotation(GameObject& object, float to, float seconds, Turn turn) {
  return TweenAxis(object, &Transform::EulerAngles, &Transform::SetEulerAngles, 2, to, seconds,
                   turn == Turn::Shortest ? TurnShortest : LerpUnclamped<float>);
}

ValueTween<Color> TweenColor(GameObject& object, Color to, float seconds) {
  return {object, [&object] { return ColorOf(object); }, [&object](Color color) { SetColorOf(object, color); }, to,
          seconds};
}

ValueTween<float> TweenOpacity(GameObject& object, float to, float seconds) {
  return {object, [&object] { return OpacityOf(object); }, [&object](float opacity) { SetOpacityOf(object, opacity); },
          to, seconds};
}

ValueTween<Vec3> TweenLocalPath(GameObject& object, std::vector<Vec3> points, float seconds, int resolution) {
  // Read before `points` is moved into the closure.
  const Vec3 end = points.back();
  const auto follow = [points = std::move(points), resolution](Vec3 start, Vec3, float progress) {
    // The start may be known only once the tween begins, so the curve is built inside the blend,
    // on each call.
    std::vector<Vec3> through{start};
    through.insert(through.end(), points.begin(), points.end());
    return AlongLine(SampleCurve(through, std::max(resolution, 1)), progress);
  };
  return TweenVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds, follow);
}

Tween ShakeScale(GameObject& object, float seconds, const Shake& shake) {
  return ShakeVector(object, &Transform::Scale, &Transform::SetScale, seconds, shake);
}

Tween ShakePosition(GameObject& object, float seconds, const Shake& shake) {
  return ShakeVector(object, &Transform::Position, &Transform::SetPosition, seconds, shake);
}

}  // namespace hexwatch
