// An object's colour and opacity, whatever shows it. The colour is the first field named `color` among its components;
// the opacity is the first named `alpha`, such as a group's, or else that of the colour. An object without either is
// opaque white, and setting them does nothing.
#pragma once

#include "engine/core/geometry.h"

namespace hexwatch {

class GameObject;

Color ColorOf(GameObject& object);
void SetColorOf(GameObject& object, Color color);
float OpacityOf(GameObject& object);
void SetOpacityOf(GameObject& object, float opacity);

}  // namespace hexwatch
