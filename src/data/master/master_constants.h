// The ids that the game's rules name, and the catalogue addresses of the masters. The game reads them as members of
// MasterDataManager; the server and the builder read them here.
#pragma once

#include <array>

#include "data/player/records.h"
#include "data/unit_id.h"

namespace hexwatch {

// Keeps fixed numbers and asset addresses as compile-time constants, so the struct needs no
// instance. The numbers belong to separate kinds, such as units, items, products, stories and
// stages, and mean something only within their kind: 1 is both ITEM_SWL_FREE_ID and
// MAIN_STORY_CATEGORY_ID. The plain addresses are complete as they stand, while the localisation
// patterns need a language code filled in first. The array at the end repeats those patterns so
// that a text category finds its file by position.
struct MasterConstants {
  static constexpr UnitID UNIT_GAIA_ID = UnitID::gaia;  // The hero.

  static constexpr int ITEM_SWL_FREE_ID = 1;  // Premium currency, free and paid.
  static constexpr int ITEM_SWL_ID = 2;
  static constexpr int ITEM_DOLLER_ID = 3;  // Soft currency.
  static constexpr int ITEM_FAVOR_ID = 4;
  static constexpr int ITEM_STAMINA_ID = 5;
  static constexpr int ITEM_UNIT_LV_ID = 6;
  static constexpr int SKIP_TICKET_ID = 30;
  static constexpr int EDGER_TICKET_ID = 20010;
  // Takes its value from the shared constant instead of repeating the number, so the two cannot
  // drift apart.
  static constexpr int HOME_BG_DEFAULT_ID = kDefaultHomeBackground;
  // Belongs with the ids of shop products, not with the item ids above.
  static constexpr int MONTHLY_PASS_PRODUCT_ID = 300;

  static constexpr int MAIN_STORY_CATEGORY_ID = 1;
  static constexpr int MAIN_STORY_ID = 100;
  static constexpr int LAST_TUTORIAL_STAGE_ID = 1001001;  // The tutorial is over once this stage has stars.

  // 360000 / 1000 / 60 gives six minutes a point, so ten points an hour and 240 in a full day. A
  // span counted in seconds has to be multiplied by 1000 before it is compared with this.
  static constexpr int STAMINA_RECOVERY_TIME = 360000;  // Milliseconds for one point.

  static constexpr const char* STORY_CATEGORY_MASTER_ASSET_PATH = "StoryCategoryMaster.asset";
  static constexpr const char* STORY_MASTER_ASSET_PATH = "StoryMaster.asset";
  static constexpr const char* STORY_FIELD_MASTER_ASSET_PATH = "StoryFieldMaster.asset";
  static constexpr const char* STORY_CHAPTER_MASTER_ASSET_PATH = "StoryChapterMaster.asset";
  static constexpr const char* USER_EXP_STAMINA_MASTER_ASSET_PATH = "UserExpStaminaMaster.asset";
  static constexpr const char* BATTLE_REWARD_MASTER_ASSET_PATH = "BattleRewardMaster.asset";
  static constexpr const char* GUEST_PARTY_MASTER_ASSET_PATH = "GuestPartyMaster.asset";
  static constexpr const char* UNIT_POSITION_MASTER_ASSET_PATH = "UnitPositionMaster.asset";
  static constexpr const char* SHOP_REACTION_MASTER_ASSET_PATH = "ShopReactionMaster.asset";
  // The rows of this table carry their Japanese, English and Chinese messages side by side, so one
  // file serves every language and the address has no slot to fill.
  static constexpr const char* FAV_REACTION_MASTER_ASSET_PATH = "FavReactionMaster.asset";

  // "{0}" stands for the language code.
  static constexpr const char* LOCALIZE_UI_LC_MASTER_ASSET_PATH = "LocalizeUI_{0}_Master.asset";
  // With a language code of "en", for example, this would become "LocalizeItem_en_Master.asset".
  // The unfilled pattern is not an address.
  static constexpr const char* LOCALIZE_ITEM_LC_MASTER_ASSET_PATH = "LocalizeItem_{0}_Master.asset";
  static constexpr const char* LOCALIZE_CHARACTER_LC_MASTER_ASSET_PATH = "LocalizeCharacter_{0}_Master.asset";
  static constexpr const char* LOCALIZE_SKILL_LC_MASTER_ASSET_PATH = "LocalizeSkill_{0}_Master.asset";
  static constexpr const char* LOCALIZE_CHARACTERISTIC_LC_MASTER_ASSET_PATH = "LocalizeCharacteristic_{0}_Master.asset";
  static constexpr const char* LOCALIZE_QUALITY_LC_MASTER_ASSET_PATH = "LocalizeQuality_{0}_Master.asset";
  static constexpr const char* LOCALIZE_STORY_LC_MASTER_ASSET_PATH = "LocalizeStory_{0}_Master.asset";
  static constexpr const char* LOCALIZE_STORY_FIELD_LC_MASTER_ASSET_PATH = "LocalizeStoryField_{0}_Master.asset";
  static constexpr const char* LOCALIZE_STORY_CHAPTER_LC_MASTER_ASSET_PATH = "LocalizeStoryChapter_{0}_Master.asset";
  static constexpr const char* LOCALIZE_ERROR_LC_MASTER_ASSET_PATH = "LocalizeError_{0}_Master.asset";
  static constexpr const char* LOCALIZE_EDGAR_LC_MASTER_ASSET_PATH = "LocalizeEdgar_{0}_Master.asset";
  static constexpr const char* LOCALIZE_CLASS_LC_MASTER_ASSET_PATH = "LocalizeClass_{0}_Master.asset";
  // A further table needs its pattern here and an entry in the array below, at the position of its
  // category's value. The array takes its size from the list, now 13 entries for the indices 0 to
  // 12. Since each entry is a plain string, a swapped pair still compiles and makes two categories
  // read each other's texts.
  static constexpr const char* LOCALIZE_REGION_LC_MASTER_ASSET_PATH = "LocalizeRegion_{0}_Master.asset";

  // The same patterns, indexed by EnumLocalize::Category.
  static constexpr std::array kLocalizeAssetPaths = {LOCALIZE_UI_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_ITEM_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_CHARACTER_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_SKILL_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_CHARACTERISTIC_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_QUALITY_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_STORY_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_STORY_FIELD_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_STORY_CHAPTER_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_ERROR_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_EDGAR_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_CLASS_LC_MASTER_ASSET_PATH,
                                                     LOCALIZE_REGION_LC_MASTER_ASSET_PATH};
};

}  // namespace hexwatch
