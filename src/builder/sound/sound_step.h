// Publishes the tunes and effects of content/sound, levelled alike, and the audio file list. Its
// names are declared as "music" and "effect", for other sources to refer to.
#pragma once

namespace hexwatch {

class Build;

void BuildSounds(Build& build);

}  // namespace hexwatch
