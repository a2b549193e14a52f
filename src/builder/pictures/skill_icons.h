// A skill's icon is a glyph of content/art/shared/glyphs.svg on a tone of style.svg beside it.
#pragma once

#include <string>

#include "builder/pipeline/problems.h"

namespace hexwatch {

class Build;

// Publishes "SkillIcon_<skill_id>".
void PublishSkillIcon(Build& build, int skill_id, const std::string& glyph, const std::string& tone,
                      const Where& where);

}  // namespace hexwatch
