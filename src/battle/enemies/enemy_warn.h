// The line that blinks along a route shortly before the first enemies take it.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace hexwatch {

class LineRenderer;
struct RoutePoint;

class EnemyWarn : public Component {
 public:
  void SetRoute(std::span<const RoutePoint> route);
  // `sw` false ends the warning; `sw2` says whether it has a line.
  void WarnDisp(bool sw, bool sw2);
  void UpdateMethod(float dt);

  Handle<LineRenderer> mObjLine;
  float line_height = 1.1f;
  float blink_seconds = 4;
  // The line pulses between the two, and fades towards the goal.
  Color dim_color;
  Color bright_color;
  FIELDS(mObjLine, line_height, blink_seconds, dim_color, bright_color)

 private:
  void Tint(float brightness);

  float mPongRot = 0;  // how long it has been blinking
};

}  // namespace hexwatch
