// Whether the story over a battle, or the tutorial's own line, hides what the battle's tutorial holds up to the player.
#pragma once

#include <string>
#include <vector>

namespace hexwatch::play {

// Where a picture or the window of a story, with its menu, lies over what the tutorial's pointer names (a panel, the
// points, the lives; the gate or a cell on the field, with the pointer that stands over it), over what the line names
// on the field without a pointer (the cells that glow, the monsters) or over the information panel of the unit in
// hand, which the line then speaks of.
std::vector<std::string> StoryCovers();

// Where the tutorial's line of what to do next lies over another text, such as the ring's own hint, so that one of
// the two cannot be read.
std::vector<std::string> TextsUnderTutorialHint();

}  // namespace hexwatch::play
