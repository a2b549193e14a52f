/*
 * Reduces the engine's pointer state to a single phase, tested in a fixed order, from which the
 * position also depends.
 */
#include "framework/input/touch_util.h"

#include "engine/platform/input.h"
#include "engine/render/mesh_renderer.h"

namespace hexwatch {

TouchInfo TouchUtil::GetTouch() {
  const PointerState& pointer = Input::Pointer();
  // A press and a release in the same step count as Began.
  if (pointer.pressed) return TouchInfo::Began;
  // A cancelled mouse press is reported as Ended; only a finger gives Canceled.
  if (pointer.released) return pointer.cancelled && pointer.is_touch ? TouchInfo::Canceled : TouchInfo::Ended;
  if (!pointer.held) return TouchInfo::None;
  return pointer.is_touch && pointer.delta == Vec2(0) ? TouchInfo::Stationary : TouchInfo::Moved;
}

Vec2 TouchUtil::GetTouchPosition() { return GetTouch() == TouchInfo::None ? Vec2(0) : Input::Pointer().position; }

void TouchUtil::SetMeshRendererSorting(GameObject& obj, int order) {
  if (auto* renderer = obj.GetComponent<MeshRenderer>()) renderer->sorting_order = order;
}

}  // namespace hexwatch
