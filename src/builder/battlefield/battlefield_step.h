#pragma once

namespace hexwatch {

class Build;

// Publishes every theme's meshes, chips and stock scenery, every stage's four assets and its own scenery, and the
// catalogue of chips. Declares each "stage".
void BuildBattlefields(Build& build);

}  // namespace hexwatch
