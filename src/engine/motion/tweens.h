// The tweens of an object's place, size, turn and tint. For any other value, make a `ValueTween`.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/motion/tween.h"

namespace hexwatch {

// From the anchor, as a layout's `at`.
ValueTween<Vec3> TweenPosition(GameObject& object, Vec3 to, float seconds);
ValueTween<Vec3> TweenLocalPosition(GameObject& object, Vec3 to, float seconds);
ValueTween<float> TweenLocalX(GameObject& object, float to, float seconds);
ValueTween<float> TweenLocalY(GameObject& object, float to, float seconds);
ValueTween<Vec3> TweenWorldPosition(GameObject& object, Vec3 to, float seconds);
ValueTween<Vec3> TweenScale(GameObject& object, Vec3 to, float seconds);

enum class Turn { Shortest, AsWritten };
// About the local z axis, in degrees.
ValueTween<float> TweenRotation(GameObject& object, float to, float seconds, Turn turn = Turn::Shortest);

// As tint.h finds them.
ValueTween<Color> TweenColor(GameObject& object, Color to, float seconds);
ValueTween<float> TweenOpacity(GameObject& object, float to, float seconds);

// At an even pace along a Catmull-Rom curve from the local position through `points`, which must not be empty. The
// curve is followed in `resolution` straight pieces from each point to the next.
ValueTween<Vec3> TweenLocalPath(GameObject& object, std::vector<Vec3> points, float seconds, int resolution = 10);

struct Shake {
  float strength = 1;
  int vibrations = 10;    // In a second.
  float randomness = 90;  // Degrees by which each swing may miss the way straight back.
  bool fade_out = true;
};
// Both shake in the x-y plane around the value that they find, and end on it.
Tween ShakeScale(GameObject& object, float seconds, const Shake& shake);
Tween ShakePosition(GameObject& object, float seconds, const Shake& shake);

}  // namespace hexwatch
