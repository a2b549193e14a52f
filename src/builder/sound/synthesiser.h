// Makes a sound effect from its layers, as content/sound/effects.yaml describes them.
#pragma once

#include "builder/sound/samples.h"

namespace hexwatch {

struct SourceNode;

Samples Synthesise(const SourceNode& layers);

}  // namespace hexwatch
