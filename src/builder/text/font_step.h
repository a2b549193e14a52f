// Cuts the game's fonts out of the installed Noto CJK collections: the six of the catalogue, and
// the built-in one that serves until those have arrived.
#pragma once

namespace hexwatch {

class Build;

void BuildFonts(Build& build);

}  // namespace hexwatch
