// Plays ABC notation on a General MIDI sound font, through the abc2midi and fluidsynth programs.
#pragma once

#include <string>

#include "builder/pipeline/problems.h"
#include "builder/sound/samples.h"

namespace hexwatch {

struct Tune {
  Samples samples;     // With what rings on after the last beat.
  double seconds = 0;  // Up to the end of the last beat. A tune keeps one tempo.
};

// Anything that abc2midi objects to, such as a bar of the wrong length, is a ContentError.
Tune PlayTune(const std::string& abc, const std::string& file);

}  // namespace hexwatch
