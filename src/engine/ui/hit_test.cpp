/*
 * Finds what lies under a screen point and how much of an object can be seen. Canvases are put in
 * drawing order, searched from the last for a hit, and walked from the first to list graphics and
 * texts. Rectangles come from projecting an object's corners through its nearest canvas, then
 * cutting by the screen and the clips above; the tests for showing rest on them.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

std::vector<Canvas*> CanvasesInDrawingOrder() {
  std::vector<Canvas*> canvases = Roster<Canvas>::Live();
  // A stable sort keeps canvases of equal rank in roster order, so drawing order and hits agree
  // between calls.
  std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) { return a->IsDrawnBefore(*b); });
  return canvases;
}

}  // namespace

GameObject* HitAt(Vec2 screen_point) {
  const std::vector<Canvas*> canvases = CanvasesInDrawingOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (GameObject* hit = (*canvas)->HitAt(screen_point)) return hit;
  }
  return nullptr;
}

GameObject* TargetOf(GameObject* hit, Gesture gesture) {
  // The hit object is asked first, then its ancestors. A drag that starts on an EventTrigger
  // without drag listeners thus climbs on to whatever above takes drags.
  for (; hit; hit = hit->parent()) {
    bool takes = false;
    VisitWidgets(*hit, [&](const Widget& widget) { takes |= widget.Takes(gesture); });
    if (takes) return hit;
  }
  return nullptr;
}

bool IsPointerOverUi() {
  const PointerState& pointer = Input::Pointer();
  // A pointer that has just been released counts even if it is no longer present.
  return (pointer.present || pointer.released) && HitAt(pointer.position);
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
  const Canvas* canvas = Canvas::Of(object);
  if (!canvas) return std::nullopt;
  const Rect local = object.transform().LocalRect();
  std::optional<Rect> bounds;
  // All four corners are needed, as a turned rectangle can have its extremes at any of them: a
  // square of side 10 turned by 45 degrees needs a box about 14.1 wide.
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const std::optional<Vec2> point = canvas->WorldToScreen(object.transform().LocalToWorld({corner, 0}));
    if (!point) return std::nullopt;
    // The first point starts the box; an empty box at the origin would stretch the result to
    // there.
    bounds = bounds ? Rect{glm::min(bounds->min, *point), glm::max(bounds->max, *point)} : Rect{*point, *point};
  }
  return bounds;
}

std::optional<Rect> VisibleRectOf(const GameObject& object) {
  const std::optional<Rect> whole = object.IsActiveInHierarchy() ? ScreenRectOf(object) : std::nullopt;
  if (!whole) return std::nullopt;
  Rect visible = whole->Intersection({{}, Screen::Size()});
  // Starts at the parent, because an object's own clip cuts only its children. With x from 0 to
  // 100 under a clip from 40 to 200, 40 to 100 remains. A clip without a screen rectangle cuts
  // nothing.
  for (const GameObject* above = object.parent(); above; above = above->parent()) {
    if (InfluenceOf(*above).clips) visible = visible.Intersection(ScreenRectOf(*above).value_or(visible));
  }
  return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

std::optional<Vec2> ScreenToLocal(const GameObject& object, Vec2 screen_point) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas ? canvas->ScreenToLocal(object.transform(), screen_point) : std::nullopt;
}

bool IsShowing(const Graphic& graphic) {
  if (!graphic.IsEnabled() || !graphic.object().IsActiveInHierarchy() || graphic.Alpha() <= 0) return false;
  for (const GameObject* above = &graphic.object(); above; above = above->parent()) {
    // Tints multiply down the tree, so a single clear one is enough to hide the graphic, and the
    // graphic's own object counts too.
    if (InfluenceOf(*above).tint.a <= 0) return false;
  }
  // A graphic can show without having room, and one in the world has no place on the screen without a camera.
  const std::optional<Rect> rect = ScreenRectOf(graphic.object());
  return !rect || rect->IsEmpty() || VisibleRectOf(graphic.object());
}

std::vector<Graphic*> ShowingGraphics() {
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : CanvasesInDrawingOrder()) {
    for (Graphic* graphic : canvas->object().GetComponentsInChildren<Graphic>(IncludeInactive::No)) {
      // The search also goes into nested canvases, which have their own turn in the loop. Taking
      // only graphics whose nearest canvas is this one lists each once, at its proper place in the
      // order.
      if (Canvas::Of(graphic->object()) == canvas && IsShowing(*graphic)) graphics.push_back(graphic);
    }
  }
  return graphics;
}

std::vector<RichText*> VisibleTexts() {
  std::vector<RichText*> texts;
  for (Graphic* graphic : ShowingGraphics()) {
    auto* text = dynamic_cast<RichText*>(graphic);
    if (text && !text->Text().empty()) texts.push_back(text);
  }
  return texts;
}

}  // namespace hexwatch
