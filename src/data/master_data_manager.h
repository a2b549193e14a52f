// The game's read-only data, apart from the unit master. Some masters are data assets of the catalogue, the others come
// in the server's master bundle; every Load only starts the work, and callers wait until the asset loader is idle or
// the request queue is empty. The queue drops a second bundle request, so server masters go one at a time.
//
// No lookup fails: while a master is not loaded it has no rows. Rows are answered in place and stay there until their
// master is loaded again or released. For most that means until the game restarts, but announcements, home banners,
// mail and gacha banners are fetched anew during play: copy those rows to keep them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/battle_reward_master.h"
#include "data/master/guest_party_master.h"
#include "data/master/localize.h"
#include "data/master/master_constants.h"
#include "data/master/player_level_table.h"
#include "data/master/reaction_masters.h"
#include "data/master/service_rows.h"
#include "data/master/story_masters.h"
#include "data/master/unit_position_master.h"

namespace hexwatch {

struct Sprite;
struct Template;
struct ApiResponseMail;
struct StageData;
struct VisualMapData;

class MasterDataManager : public MasterConstants {
 public:
  using Language = UserSettingData::Language;
  using Category = EnumLocalize::Category;

  // Forgets everything but the items, the shop reactions and the gacha banners. Releasing the asset loader's records
  // of the masters is left to the caller.
  static void AllRelease();
  static void LoadLocalMaster() {}

  // The player's language, unless it is overridden.
  static Language GetLang();
  static void SetOverrideLanguageSetting(bool sw, Language lang);
  // Puts "JP", "EN" or "CN" in place of each "{0}".
  static std::string ReplaceLCString(std::string_view str);
  static std::string ReplaceLCString(std::string_view str, Language language);

  // Texts.
  static const LocalizeData* GetLocalizeData(Category category, int no);
  static std::string GetLocalizeText(Category category, int no);  // Empty when there is none.
  static void LoadLocalizeMaster(Category category, Language language);
  static void ReleaseLocalizeMaster(Category category, Language language);
  static void LoadLocalizeMasters(Language language);  // All 13, in category order.
  static void ReleaseLocalizeMasters(Language language);
  static std::string getLocalizeAssetPath(Category category, Language language);
  static void LoadLocalizeUIMaster(Language language) { LoadLocalizeMaster(Category::UI, language); }
  static void LoadLocalizeItemMaster(Language language) { LoadLocalizeMaster(Category::ITEM, language); }
  static void LoadLocalizeCharacterMaster(Language language) { LoadLocalizeMaster(Category::CHARACTER, language); }
  static void LoadLocalizeSkillMaster(Language language) { LoadLocalizeMaster(Category::SKILL, language); }
  static void LoadLocalizeCharacteristicMaster(Language language) {
    LoadLocalizeMaster(Category::CHARACTERISTIC, language);
  }
  static void LoadLocalizeQualityMaster(Language language) { LoadLocalizeMaster(Category::QUALITY, language); }
  static void LoadLocalizeStoryMaster(Language language) { LoadLocalizeMaster(Category::STORY, language); }
  static void LoadLocalizeStoryFieldMaster(Language language) { LoadLocalizeMaster(Category::STORY_FIELD, language); }
  static void LoadLocalizeStoryChapterMaster(Language language) {
    LoadLocalizeMaster(Category::STORY_CHAPTER, language);
  }
  static void LoadLocalizeErrorMaster(Language language) { LoadLocalizeMaster(Category::ERROR, language); }
  static void LoadLocalizeEdgarMaster(Language language) { LoadLocalizeMaster(Category::EDGAR, language); }
  static void LoadLocalizeClassMaster(Language language) { LoadLocalizeMaster(Category::CLASS, language); }
  static void LoadLocalizeRegionMaster(Language language) { LoadLocalizeMaster(Category::REGION, language); }

  // The player level table. The lookups by level answer -1 without a row.
  static void LoadUserLevelStaminaMaster();
  static std::vector<UserExpStaminaData> GetUserExpStaminaDataArray();
  static int GetUserTotalExp(int level);
  static int GetUserStaminaMax(int level);
  static int GetFollowMax(int level);

  // The story.
  static void LoadStoryCategoryMaster();
  static const StoryCategoryData* GetStoryCategoryData(int category_id);
  static const std::vector<StoryCategoryData>& GetStoryCategoryDataArray();  // By SortNumber.
  static void LoadStoryMaster();
  static const StoryData* GetStoryData(int story_id);
  static const std::vector<StoryData>& GetStoryDataArray();
  static void LoadStoryFieldMaster();
  static const StoryFieldData* GetStoryFieldData(int field_id);
  static const std::vector<StoryFieldData>& GetStoryFieldDataArray();
  static void LoadStoryChapterMaster();
  static const StoryChapterData* GetStoryChapterData(int chapter_id);
  static const std::vector<StoryChapterData>& GetStoryChapterDataArray();

  // The small asset masters.
  static void LoadBattleRewardMaster();
  static std::vector<BattleRewardData> GetRewardDataArray(int reward_id);
  static void LoadGuestPartyMaster();
  static void ReleaseGuestPartyMaster();
  static const GuestPartyData* GetGuestPartyData(int guest_party_id);
  static void LoadUnitPositionMaster();
  static void ReleaseUnitPositionMaster();
  static const UnitPositionMaster::UnitPosition* GetUnitPosition(UnitPositionMaster::SCENE_TYPE scene_type,
                                                                 UnitKey unit_id, int rankup_num);
  static void LoadShopReactionMaster();
  static void ReleaseShopReactionMaster();
  static const ApiResponseMasterShopReaction* GetShopReactionData(int situation_id);
  static const std::vector<ApiResponseMasterShopReaction>& GetShopReactionDataArray();
  static void LoadFavReactionMaster();
  static void ReleaseFavReactionMaster();
  static const FavReactionData* GetFavReactionData(UnitKey group_id);

  // The server's masters.
  static void LoadItemDatas();
  static const ApiResponseMasterItemData* GetItemData(int item_id);
  static const std::vector<ApiResponseMasterItemData>& GetAllItemData();
  static void LoadGachaHousingData();
  static const ApiResponseMasterGachaHousingData* GetGachaHousingData(std::string_view housing_id);
  static const std::vector<ApiResponseMasterGachaHousingData>& GetAllGachaHousingData();
  // The same table, for the gacha's recommendation list, which sorts it in place.
  static std::vector<ApiResponseMasterGachaHousingData>& EditAllGachaHousingData();
  static void LoadAnnounceMaster();
  static const std::vector<ApiResponseMasterAnnounce>& GetAnnounceMaster();
  static const std::vector<ApiResponseMasterHomeBanner>& GetHomeBannerMaster();  // By index.
  static void LoadMailMaster();
  static const ApiResponseMail* GetMailMaster();
  static void LoadShopData();
  static void AllReleaseShopData();
  static const ApiResponseMasterShopProduct* GetShopProductData(int product_id);
  static const ApiResponseMasterShopRecommend* GetShopRecommendData(int product_id);
  static void LoadLoginBonusData();
  static void AllReleaseLoginBonusData();
  static const ApiResponseMasterLoginBonus* GetLoginBonusData(int login_bonus_id);
  static const ApiResponseMasterLoginRewardsPacks* GetLoginRewardPackData(int reward_pack_id);

  // Events (see EventMaster).
  static void LoadEventMaster();
  static bool IsEventLoading();
  static void ClearEventMaster();
  static const ApiResponseMasterEvent* GetEventData(int event_id);
  static const std::vector<ApiResponseMasterEvent>& GetEventDataArray();
  static const std::vector<ApiResponseMasterEventStage>& GetEventStageDataArray();
  static std::vector<ApiResponseMasterEventExchangeItem> GetEventExchangeItemDataArray(int event_id);
  static void LoadEventExchangeTopImage(int event_id);
  static void ReleaseEventExchangeTopImage();
  static std::shared_ptr<Sprite> GetEventExchangeTopImage();
  static void LoadEventExchangeTokenIcon(int event_id);
  static void ReleaseEventExchangeTokenIcon();
  static std::shared_ptr<Sprite> GetEventExchangeTokenIcon();

  // The pictures of the story selection (see StoryResourceManager).
  static void LoadStoryCategoryBanner(int story_category_id);
  static void ReleaseStoryCategoryBanner(int story_category_id);
  static void AllReleaseStoryCategoryBanner();
  static std::shared_ptr<Sprite> GetStoryCategoryBanner(int story_category_id);
  static void LoadStoryBanner(int story_id);
  static void ReleaseStoryBanner(int story_id);
  static void AllReleaseStoryBanner();
  static std::shared_ptr<Sprite> GetStoryBanner(int story_id);
  static void LoadFieldBackground(int story_id);
  static void ReleaseFieldBackground(int story_id);
  static void AllReleaseFieldBackground();
  static std::shared_ptr<Sprite> GetFieldBackground(int story_id);
  static void LoadFieldSymbolObject(int story_field_id);
  static void ReleaseFieldSymbolObject(int story_field_id);
  static void AllReleaseFieldSymbolObject();
  static std::shared_ptr<Template> GetFieldSymbolObject(int story_field_id);
  static void LoadStageMapImage(int story_chapter_id);
  static void ReleaseStageMapImage(int story_chapter_id);
  static void AllReleaseStageMapImage();
  static std::shared_ptr<Sprite> GetStageMapImage(int story_chapter_id);

  // The battle's assets (see BattleResourceManager).
  static void AllReleaseBattleResouce();
  static void LoadStageData(const std::string& resource_name);
  static void ReleaseStageData(const std::string& resource_name);
  static void AllReleaseStageData();
  static std::shared_ptr<StageData> GetStageData(const std::string& resource_name);
  static void LoadVisualMapData();
  static void ReleaseVisualMapData();
  static std::shared_ptr<VisualMapData> GetVisualMapData();
  static void LoadVisualMapObject(const std::string& map_name);
  static void ReleaseVisualMapObject(const std::string& map_name);
  static void AllReleaseVisualMapObject();
  static std::shared_ptr<Template> GetVisualMapPrefab(const std::string& map_name);
  static void LoadHexChip(const std::string& hex_chip_path);
  static void AllReleaseHexChip();
};

// The player's level and its bounds for an experience plus an extra amount. All answer -1 until the table is loaded.
struct UserDataCalculator {
  static int GetPlayerLevel(int64_t exp, int64_t extra = 0);
  static int64_t GetPlayerNextExp(int64_t exp, int64_t extra = 0);  // -1 at the top level.
  static int64_t GetPlayerBeforeExp(int64_t exp, int64_t extra = 0);
};

}  // namespace hexwatch
