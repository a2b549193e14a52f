// The whole content build, from the sources to a checked output folder.
#pragma once

#include <string>
#include <vector>

#include "builder/pipeline/build.h"

namespace hexwatch {

// Answers the problems. Whatever is sound is published in spite of them.
std::vector<std::string> BuildContent(const BuildOptions& options);

}  // namespace hexwatch
