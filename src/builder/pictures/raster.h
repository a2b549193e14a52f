// The way from SVG to pixels. Safe to use from any thread.
#pragma once

#include "builder/pictures/drawing.h"
#include "engine/render/bitmap.h"

namespace hexwatch {

// The size that the drawing's root element states, multiplied by `scale`.
ImageSize SizeOf(const Drawing& drawing, float scale = 1);

Bitmap Rasterise(const Drawing& drawing, float scale = 1);

}  // namespace hexwatch
