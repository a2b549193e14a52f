// What the title's start-up load shares with whoever enters the game without the title.
#pragma once

#include <array>

#include "assets/dicing_texture_manager.h"
#include "data/master/master_constants.h"

namespace hexwatch {

// Starts loading the masters that come as files of the catalogue.
void LoadMasterFiles();
// The catalogue addresses that it asks for.
inline constexpr std::array kMasterFileAddresses = {
    MasterConstants::USER_EXP_STAMINA_MASTER_ASSET_PATH,
    MasterConstants::BATTLE_REWARD_MASTER_ASSET_PATH,
    MasterConstants::STORY_CATEGORY_MASTER_ASSET_PATH,
    MasterConstants::STORY_MASTER_ASSET_PATH,
    MasterConstants::STORY_FIELD_MASTER_ASSET_PATH,
    MasterConstants::STORY_CHAPTER_MASTER_ASSET_PATH,
    MasterConstants::GUEST_PARTY_MASTER_ASSET_PATH,
    MasterConstants::UNIT_POSITION_MASTER_ASSET_PATH,
    MasterConstants::SHOP_REACTION_MASTER_ASSET_PATH,
    MasterConstants::FAV_REACTION_MASTER_ASSET_PATH,
    DicingTextureManager::UQUORIN_CHARACTER_MASTER_ASSET_PATH,
};

}  // namespace hexwatch
