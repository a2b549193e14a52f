// The step that builds content/cast: every unit's master row, texts and pictures, and the enemies' animations.
#pragma once

namespace hexwatch {

class Build;

void BuildCast(Build& build);

}  // namespace hexwatch
