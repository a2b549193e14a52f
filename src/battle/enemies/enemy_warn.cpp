/*
 * Draws a raised line along a route and pulses its colour until the blink time is up, when the
 * line switches itself off.
 */
#include "battle/enemies/enemy_warn.h"

#include "battle/map/route_manager.h"
#include "engine/render/line_renderer.h"

namespace hexwatch {

void EnemyWarn::SetRoute(std::span<const RoutePoint> route) {
  mObjLine->points.clear();
  for (const RoutePoint& point : route) mObjLine->points.push_back(point.mVec3Pos + Vec3(0, line_height, 0));
  Tint(0);
}

void EnemyWarn::WarnDisp(bool sw, bool sw2) {
  mObjLine->SetEnabled(sw2);
  if (!sw) mPongRot = 0;
}

void EnemyWarn::UpdateMethod(float dt) {
  if (!mObjLine->IsEnabled()) return;
  // A triangle wave with a period of two seconds: brightness is 0.5 at 0.5 s, 1 at 1 s and 0.5
  // again at 1.5 s.
  Tint(1 - std::abs(1 - Repeat(mPongRot, 2)));
  mPongRot += dt;
  if (mPongRot >= blink_seconds) mObjLine->SetEnabled(false);
}

void EnemyWarn::Tint(float brightness) {
  mObjLine->start_color = Lerp(dim_color, bright_color, brightness);
  mObjLine->end_color = mObjLine->start_color.WithAlpha(0);
}

}  // namespace hexwatch
