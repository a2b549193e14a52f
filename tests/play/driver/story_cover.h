// Whether the story over a battle hides what the battle's tutorial holds up to the player.
#pragma once

#include <string>
#include <vector>

namespace hexwatch::play {

// Where a picture or the window of a story, with its menu, lies over what the tutorial's pointer names (a panel, the
// points, the lives; the gate or a cell on the field, with the pointer that stands over it) or over the information
// panel of the unit in hand, which the line then speaks of.
std::vector<std::string> StoryCovers();

}  // namespace hexwatch::play
