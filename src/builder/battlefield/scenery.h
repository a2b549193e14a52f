// Grows the land around a map. It continues the map's grid in terraces that lie below the map beside it and climb
// behind it, and reaches as far as the map camera can see.
#pragma once

#include "builder/battlefield/theme.h"
#include "data/battle/hex/cell.h"

namespace hexwatch {

// From which the map camera shows a map of this size clear of the HUD.
float CameraDistanceFor(Cell map_size);

// The layout of a scenery. The same name gives the same land.
Json MakeScenery(const std::string& name, const Theme& theme, Cell map_size);

}  // namespace hexwatch
