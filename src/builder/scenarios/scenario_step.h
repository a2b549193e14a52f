#pragma once

namespace hexwatch {

class Build;

// Checks every chapter of content/scenarios/ and publishes it at the address "Scenario/NAME". An unknown command,
// label, parameter, character, expression, background, picture, music or effect fails with its file and line.
void BuildScenarios(Build& build);

}  // namespace hexwatch
