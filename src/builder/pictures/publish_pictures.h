// Renders drawings and publishes them. Publishing spawns a job, and only what the cache does not
// have is rendered.
#pragma once

#include <vector>

#include "builder/pictures/drawing.h"
#include "builder/pipeline/blob_cache.h"
#include "builder/pipeline/destination.h"

namespace hexwatch {

class Build;

// The file of a lone picture: JPEG if it is large and opaque, otherwise PNG. Runs on this thread.
Blob RenderPicture(const Build& build, const Drawing& drawing, float scale = 1);

// A lone picture, which the game loads as a Sprite. `scale` multiplies the drawing's size.
void PublishPicture(Build& build, Destination destination, Drawing drawing, float scale = 1);

// The drawings packed into one SpriteAtlas, each under its name.
void PublishAtlas(Build& build, Destination destination, std::vector<Drawing> drawings);

}  // namespace hexwatch
