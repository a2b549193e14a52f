/*
 * Hands the registry three component types in one call, with the player's data named first.
 */
#include "assets/components.h"

#include "assets/font_manager.h"
#include "data/user_data_manager.h"
#include "net/asset_load_manager.h"

namespace hexwatch {

void RegisterAssetComponents(ComponentRegistry& registry) {
  registry.Add<UserDataManager, AssetLoadManager, FontManager>();
}

}  // namespace hexwatch
