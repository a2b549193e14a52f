// The steps that check the game's small tables and publish them as data assets of the catalogue.
#pragma once

namespace hexwatch {

class Build;

void BuildPlayerLevels(Build& build);
// Categories, stories, fields and chapters, with the rewards and guest parties that chapters name.
void BuildStoryTables(Build& build);
void BuildShopReactions(Build& build);
void BuildEnemies(Build& build);

}  // namespace hexwatch
