// The step that turns content/skills into the server's skill table, the SKILL and QUALITY texts and the skill icons.
#pragma once

namespace hexwatch {

class Build;

void BuildSkills(Build& build);

}  // namespace hexwatch
