// The step that publishes the stages' event scripts.
#pragma once

namespace hexwatch {

class Build;

void BuildBattleEventScripts(Build& build);

}  // namespace hexwatch
