// Reads the first finger or the left mouse button as one touch. It also offers the small maths of `Util`.
#pragma once

#include "framework/util/util.h"

namespace hexwatch {

enum class TouchInfo { Began, Moved, Stationary, Ended, Canceled, None = 99 };

class TouchUtil : public Util {
 public:
  // A held mouse button is Moved even while it rests; only a finger is ever Stationary.
  static TouchInfo GetTouch();
  // In screen pixels; zero without a touch.
  static Vec2 GetTouchPosition();

  // Whether `c` lies between `a` and `b`.
  static bool IfBetween(float a, float b, float c) { return IsBetween(c, a, b); }
  static float GetEulerRotation(Vec2 vec) { return GetVec2EulerRotation(vec); }
  // The renderer sorts by order alone; it has no sorting layers.
  static void SetMeshRendererSorting(GameObject& obj, int order);
};

}  // namespace hexwatch
