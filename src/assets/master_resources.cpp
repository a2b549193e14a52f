/*
 * Installs two functions that fetch the story and battle managers when called, so the data layer
 * needs to know only their interfaces.
 */
#include "assets/master_resources.h"

#include "assets/battle_resource_manager.h"
#include "assets/story_resource_manager.h"
#include "data/master/master_sources.h"

namespace hexwatch {

void ProvideMasterResources() {
  MasterSources& sources = MasterSources::Instance();
  sources.story = []() -> StoryResources& { return StoryResourceManager::Instance(); };
  sources.battle = []() -> BattleResources& { return BattleResourceManager::Instance(); };
}

}  // namespace hexwatch
