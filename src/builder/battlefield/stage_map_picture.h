// The picture of a stage's map that the stage selection shows for a chapter: each cell a flat hexagon, coloured by
// what it is for, on a ground of the theme's tone. Start and goal take the colours of the battle's marks, and a ring.
#pragma once

#include <string>

#include "builder/battlefield/stage_source.h"
#include "builder/pictures/drawing.h"

namespace hexwatch {

Drawing StageMapPicture(const std::string& name, const CellTable<const CellSymbol*>& cells, const std::string& theme,
                        const Where& where);

}  // namespace hexwatch
