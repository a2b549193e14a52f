/*
 * Enters each new drawable in the shared roster and decides which camera, or the overlay, shows
 * it.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace hexwatch {

Drawable::Drawable() { Roster<Drawable>::Join(this); }

bool Drawable::IsDrawnBy(const Camera* camera) const {
  if (camera == nullptr) return in_overlay;
  return !in_overlay && camera->SeesLayer(object().layer());
}

}  // namespace hexwatch
