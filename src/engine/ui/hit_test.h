// Questions about what is where on the screen, across the canvases of all scenes. None of them needs GL. Screen points
// are in pixels from the bottom left.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/base/widget.h"

namespace hexwatch {

class Graphic;
class RichText;

// The topmost object that catches the pointer there, or null.
GameObject* HitAt(Vec2 screen_point);
// The object that a gesture on `hit` goes to: itself, one above it, or null.
GameObject* TargetOf(GameObject* hit, Gesture gesture);
bool IsPointerOverUi();

// The bounds of an object's rectangle. Nothing for one that is on no canvas, or on a canvas that lacks its camera.
std::optional<Rect> ScreenRectOf(const GameObject& object);
// The part of that which the masks above it and the screen's edges leave; nothing for an inactive object.
std::optional<Rect> VisibleRectOf(const GameObject& object);
std::optional<Vec2> ScreenToLocal(const GameObject& object, Vec2 screen_point);

// Whether a picture or a text is enabled and active, not faded out and not masked away. An empty one may still show.
bool IsShowing(const Graphic& graphic);
// All such graphics, the lowest canvas first.
std::vector<Graphic*> ShowingGraphics();
// The texts that are active, not empty, not faded out and not masked away, the lowest canvas first.
std::vector<RichText*> VisibleTexts();

}  // namespace hexwatch
