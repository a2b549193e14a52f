// What a player would see and could touch. Objects are named as docs/testing.md describes: "OKButton",
// "Window/OKButton", "Row[2]/Button", "Row{Mira}".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace hexwatch {
class Graphic;
}

namespace hexwatch::play {

// How opaque a graphic shows, with the groups above it: one that is fading out as another fades in, or barely there,
// is not read.
float ShownAlpha(const Graphic& graphic);

// The active objects of that name, scene by scene in layout order.
std::vector<GameObject*> FindShown(const std::string& name);

// The visible texts on the object and below it, without mark-up.
std::vector<std::string> TextsIn(GameObject& object);
std::vector<std::string> TextsOnScreen();

// False for a control that is switched off.
bool IsInteractable(GameObject& object);

// Where a finger would go for an object.
struct Aim {
  Vec2 point;
  std::string obstacle;  // Empty when a press at the point reaches the object.
};

// Where a finger would go for this object.
Aim AimAtObject(GameObject& object);

// Of several objects of that name, the first that a press reaches.
Aim AimAt(const std::string& name);

// What is amiss on the screen: a text that overflows its box, lacks a glyph, is empty or unfilled where the UI table
// should fill it, shows under the smallest size, is left in English in Japanese or Chinese, or breaks a name or a short
// label of those languages over lines; a picture without its sprite; a button that reaches
// off the screen outside a scroll view; two texts, or a text and an icon, of one panel that lie over each other,
// unless one of them is marked `may_overlap`; a story's picture or window over what the battle's tutorial holds up; a
// list open over a form that lets the form show through it; a fade or a dimming over the whole screen.
std::vector<std::string> FindBlemishes();

// The scenes and texts, for a failure's report.
std::string DescribeScreen();

}  // namespace hexwatch::play
