/*
 * Keeps the game's read-only tables in one shared AllMasters object and answers lookups from it
 * through static methods. Asset tables arrive through LoadAsset or LoadAssetWith, whose callbacks
 * store the result; server tables are copied out of the bundle that a RequestMasters callback
 * receives. Shop and login bonus rows are kept in ShopMaster and LoginBonusMaster and only passed
 * on here. OrEmpty stands in for an asset table that is not there. AllRelease clears those other
 * holders first and then the ReleasedMasters part, so the struct in which a field is declared
 * decides whether it survives.
 */
#include "data/master_data_manager.h"

#include "data/master/find_row.h"
#include "data/master/master_request.h"
#include "data/master/master_sources.h"
#include "data/master/server_masters.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"

namespace hexwatch {
namespace {

using enum MasterGroup;
using Language = MasterDataManager::Language;

// Tells a missing level table apart from a real level in GetPlayerLevel.
constexpr int kNotLoaded = -1;

// What AllRelease forgets. The data assets are shared with the asset loader's records.
struct ReleasedMasters {
  std::shared_ptr<UserExpStaminaMaster> userExpStaminaMaster;
  // Held by value and not as a pointer to an asset, because the files of all categories are merged
  // into this one table.
  LocalizeMaster localizeMaster;
  std::shared_ptr<StoryCategoryMaster> storyCategoryMaster;
  std::shared_ptr<StoryMaster> storyMaster;
  std::shared_ptr<StoryFieldMaster> storyFieldMaster;
  std::shared_ptr<StoryChapterMaster> storyChapterMaster;
  std::shared_ptr<BattleRewardMaster> battleRewardMaster;
  std::shared_ptr<GuestPartyMaster> guestPartyMaster;
  std::shared_ptr<UnitPositionMaster> unitPositionMaster;
  std::shared_ptr<FavReactionMaster> fav_reaction_master;
  std::vector<ApiResponseMasterAnnounce> announce_master;
  std::vector<ApiResponseMasterHomeBanner> home_banner_master;
  // Empty until mail has arrived, and again when a mail request answers with nothing.
  std::optional<ApiResponseMail> mail_master;
};

// Fields declared here outlive AllRelease, which assigns only to the base part. A new table
// belongs in the base if AllRelease should forget it.
struct AllMasters : ReleasedMasters {
  std::vector<ApiResponseMasterItemData> item_master;
  std::vector<ApiResponseMasterShopReaction> shop_reaction_master;
  std::vector<ApiResponseMasterGachaHousingData> gacha_housing_master;
  std::optional<Language> language_override;
};

AllMasters& Masters() { return Shared<AllMasters>(); }

// A master that is not loaded reads as one without rows.
template <typename Master>
const Master& OrEmpty(const std::shared_ptr<Master>& master) {
  // Static, so that the references and row pointers which the getters take from it stay valid
  // after the call. There is one for each master type.
  static const Master kEmpty;
  return master ? *master : kEmpty;
}

// `take` also gets a failed load's empty pointer.
template <typename Master, typename Take>
void LoadAssetWith(const std::string& address, Take take) {
  // The callback holds its own copy of the address. The parameter may refer to a temporary, such
  // as the path that LoadLocalizeMaster builds, and that is gone once this call returns.
  LoadMasterFile<Master>(
      address, Delegate<void(std::shared_ptr<Master>)>::Unowned([take, address](std::shared_ptr<Master> master) {
        // A failure is logged but still handed on, so each `take` decides what a missing master
        // means for its table.
        if (!master) LOG_ERROR("The master {} did not load", address);
        take(std::move(master));
      }));
}

// The field is a member of ReleasedMasters, so whatever is loaded this way is also forgotten by
// AllRelease. A failed reload stores the empty pointer over the earlier table, and lookups then
// find no rows.
template <typename Master>
void LoadAsset(const char* address, std::shared_ptr<Master> ReleasedMasters::*field) {
  LoadAssetWith<Master>(address, [field](std::shared_ptr<Master> master) { Masters().*field = std::move(master); });
}

}  // namespace

// The calls up to the last line empty holders outside this state. The final assignment alone would
// leave their rows and pictures in place.
void MasterDataManager::AllRelease() {
  ClearEventMaster();
  AllReleaseBattleResouce();
  AllReleaseStageData();
  AllReleaseVisualMapObject();
  AllReleaseStoryCategoryBanner();
  AllReleaseStoryBanner();
  AllReleaseFieldBackground();
  AllReleaseStageMapImage();
  AllReleaseFieldSymbolObject();
  AllReleaseShopData();
  AllReleaseLoginBonusData();
  // The cast limits the assignment to the base part. The items, shop reactions, gacha banners and
  // the language override in AllMasters keep their values. Row pointers taken from the tables held
  // by value, such as announcements, end here.
  static_cast<ReleasedMasters&>(Masters()) = {};
}

// Language and texts

Language MasterDataManager::GetLang() {
  // The player's settings are read even when an override is set, because the argument of value_or
  // is evaluated first.
  return Masters().language_override.value_or(UserDataManager::GetSettingData().language);
}

// With `sw` false the override is removed and `lang` is ignored.
void MasterDataManager::SetOverrideLanguageSetting(bool sw, Language lang) {
  Masters().language_override = sw ? std::optional(lang) : std::nullopt;
}

std::string MasterDataManager::ReplaceLCString(std::string_view str) { return ReplaceLCString(str, GetLang()); }

std::string MasterDataManager::ReplaceLCString(std::string_view str, Language language) {
  // A language other than CN and EN falls to JP. With EN, "a/{0}/b" becomes "a/EN/b".
  return ReplaceAll(str, "{0}", language == Language::CN ? "CN" : language == Language::EN ? "EN" : "JP");
}

// An override wins over the `language` argument. A release therefore finds the address of its load
// only if both the argument and the override give the same language as they did then; release the
// texts before changing the override.
std::string MasterDataManager::getLocalizeAssetPath(Category category, Language language) {
  const auto index = static_cast<size_t>(category);
  // The cast to an unsigned type turns a negative category into a huge index, so this one test
  // covers both ends of the range.
  if (index >= kLocalizeAssetPaths.size()) return {};
  return ReplaceLCString(kLocalizeAssetPaths[index], Masters().language_override.value_or(language));
}

void MasterDataManager::LoadLocalizeMaster(Category category, Language language) {
  // Adds to the shared table instead of replacing it, so the other categories keep their texts.
  // After a failed load MargeData is handed a null pointer.
  LoadAssetWith<LocalizeMaster>(
      getLocalizeAssetPath(category, language),
      [](const std::shared_ptr<LocalizeMaster>& table) { Masters().localizeMaster.MargeData(table.get()); });
}

void MasterDataManager::ReleaseLocalizeMaster(Category category, Language language) {
  const std::string address = getLocalizeAssetPath(category, language);
  // An out-of-range category gives an empty path. Returning here keeps it from reaching either the
  // asset loader or the merged table.
  if (address.empty()) {
    LOG_INFO("ReleaseLocalizeMaster error : asset_path is null");
    return;
  }
  ReleaseMasterFile(address);
  // The merged table is told only the category, while the asset above is found by category and
  // language.
  Masters().localizeMaster.ReleaseData(static_cast<int>(category));
}

void MasterDataManager::LoadLocalizeMasters(Language language) {
  // The index serves as both the path's place and the category's value, so kLocalizeAssetPaths
  // must stay in the order of the Category enum.
  for (size_t i = 0; i < kLocalizeAssetPaths.size(); ++i) LoadLocalizeMaster(static_cast<Category>(i), language);
}

void MasterDataManager::ReleaseLocalizeMasters(Language language) {
  for (size_t i = 0; i < kLocalizeAssetPaths.size(); ++i) ReleaseLocalizeMaster(static_cast<Category>(i), language);
}

const LocalizeData* MasterDataManager::GetLocalizeData(Category category, int no) {
  return Masters().localizeMaster.GetData(static_cast<int>(category), no);
}

std::string MasterDataManager::GetLocalizeText(Category category, int no) {
  const LocalizeData* entry = GetLocalizeData(category, no);
  // The text is copied, so it outlasts a release of its category. A missing entry and an entry
  // with an empty text look the same to the caller; GetLocalizeData tells them apart.
  return entry ? entry->text : "";
}

// The player level table

void MasterDataManager::LoadUserLevelStaminaMaster() {
  LoadAsset(USER_EXP_STAMINA_MASTER_ASSET_PATH, &ReleasedMasters::userExpStaminaMaster);
}

// Answers a copy, so the caller may keep or change the rows.
std::vector<UserExpStaminaData> MasterDataManager::GetUserExpStaminaDataArray() {
  return OrEmpty(Masters().userExpStaminaMaster).GetDataArray();
}

int MasterDataManager::GetUserTotalExp(int level) { return OrEmpty(Masters().userExpStaminaMaster).GetExp(level); }

int MasterDataManager::GetUserStaminaMax(int level) {
  return OrEmpty(Masters().userExpStaminaMaster).GetStamina(level);
}

int MasterDataManager::GetFollowMax(int level) { return OrEmpty(Masters().userExpStaminaMaster).GetFollowMax(level); }

int UserDataCalculator::GetPlayerLevel(int64_t exp, int64_t extra) {
  const auto& table = Masters().userExpStaminaMaster;
  // Tests the pointer itself instead of using OrEmpty, so that a missing table answers kNotLoaded
  // whatever LevelAt gives for a table without rows. The two amounts are added before the lookup:
  // 100 with 50 extra is looked up as 150.
  return table ? table->LevelAt(exp + extra) : kNotLoaded;
}

int64_t UserDataCalculator::GetPlayerNextExp(int64_t exp, int64_t extra) {
  return OrEmpty(Masters().userExpStaminaMaster).NextLevelExp(exp + extra);
}

// Uses the same sum as GetPlayerLevel and GetPlayerNextExp, so pass all three the same `exp` and
// `extra` to get a level and bounds that belong together.
int64_t UserDataCalculator::GetPlayerBeforeExp(int64_t exp, int64_t extra) {
  return OrEmpty(Masters().userExpStaminaMaster).CurrentLevelExp(exp + extra);
}

// The story

void MasterDataManager::LoadStoryCategoryMaster() {
  LoadAssetWith<StoryCategoryMaster>(STORY_CATEGORY_MASTER_ASSET_PATH, [](std::shared_ptr<StoryCategoryMaster> master) {
    // Sorting now, and not at the first question, keeps every row where a caller has found it.
    if (master) master->GetStoryCategoryDataArray();
    // Stored only after the sort, so no lookup can see the rows in their unsorted order.
    Masters().storyCategoryMaster = std::move(master);
  });
}

const StoryCategoryData* MasterDataManager::GetStoryCategoryData(int category_id) {
  return OrEmpty(Masters().storyCategoryMaster).GetStoryCategoryData(category_id);
}

const std::vector<StoryCategoryData>& MasterDataManager::GetStoryCategoryDataArray() {
  // Reads the list directly, because the load has already put it in order. It has to be a
  // reference into the stored table, or into the lasting empty one, as the caller gets no copy.
  return OrEmpty(Masters().storyCategoryMaster).story_category_data_list;
}

void MasterDataManager::LoadStoryMaster() { LoadAsset(STORY_MASTER_ASSET_PATH, &ReleasedMasters::storyMaster); }

const StoryData* MasterDataManager::GetStoryData(int story_id) {
  return OrEmpty(Masters().storyMaster).GetStoryData(story_id);
}

const std::vector<StoryData>& MasterDataManager::GetStoryDataArray() {
  return OrEmpty(Masters().storyMaster).GetStoryDataArray();
}

void MasterDataManager::LoadStoryFieldMaster() {
  LoadAsset(STORY_FIELD_MASTER_ASSET_PATH, &ReleasedMasters::storyFieldMaster);
}

const StoryFieldData* MasterDataManager::GetStoryFieldData(int field_id) {
  return OrEmpty(Masters().storyFieldMaster).GetFieldData(field_id);
}

const std::vector<StoryFieldData>& MasterDataManager::GetStoryFieldDataArray() {
  return OrEmpty(Masters().storyFieldMaster).GetFieldDataArray();
}

void MasterDataManager::LoadStoryChapterMaster() {
  LoadAsset(STORY_CHAPTER_MASTER_ASSET_PATH, &ReleasedMasters::storyChapterMaster);
}

const StoryChapterData* MasterDataManager::GetStoryChapterData(int chapter_id) {
  return OrEmpty(Masters().storyChapterMaster).GetStoryChapterData(chapter_id);
}

const std::vector<StoryChapterData>& MasterDataManager::GetStoryChapterDataArray() {
  return OrEmpty(Masters().storyChapterMaster).GetStoryChapterDataArray();
}

// The small asset masters

void MasterDataManager::LoadBattleRewardMaster() {
  LoadAsset(BATTLE_REWARD_MASTER_ASSET_PATH, &ReleasedMasters::battleRewardMaster);
}

// The rewards come back as the caller's own list, unlike the story tables, which are answered in
// place.
std::vector<BattleRewardData> MasterDataManager::GetRewardDataArray(int reward_id) {
  return OrEmpty(Masters().battleRewardMaster).GetRewardDataArray(reward_id);
}

void MasterDataManager::LoadGuestPartyMaster() {
  LoadAsset(GUEST_PARTY_MASTER_ASSET_PATH, &ReleasedMasters::guestPartyMaster);
}

// Two holders share the table, the asset loader's record and the pointer here, and both have to
// let go before its memory can be freed. Afterwards lookups go to the empty table, and pointers
// from GetGuestPartyData must no longer be used.
void MasterDataManager::ReleaseGuestPartyMaster() {
  ReleaseMasterFile(GUEST_PARTY_MASTER_ASSET_PATH);
  Masters().guestPartyMaster.reset();
}

const GuestPartyData* MasterDataManager::GetGuestPartyData(int guest_party_id) {
  return OrEmpty(Masters().guestPartyMaster).GetGuestPartyData(guest_party_id);
}

void MasterDataManager::LoadUnitPositionMaster() {
  LoadAsset(UNIT_POSITION_MASTER_ASSET_PATH, &ReleasedMasters::unitPositionMaster);
}

void MasterDataManager::ReleaseUnitPositionMaster() {
  ReleaseMasterFile(UNIT_POSITION_MASTER_ASSET_PATH);
  Masters().unitPositionMaster.reset();
}

const UnitPositionMaster::UnitPosition* MasterDataManager::GetUnitPosition(UnitPositionMaster::SCENE_TYPE scene_type,
                                                                           UnitKey unit_id, int rankup_num) {
  // Only the number of the unit key takes part in the lookup.
  return OrEmpty(Masters().unitPositionMaster).GetUnitPosition(scene_type, unit_id.number, rankup_num);
}

void MasterDataManager::LoadShopReactionMaster() {
  LoadAssetWith<ShopReactionMaster>(
      SHOP_REACTION_MASTER_ASSET_PATH, [](const std::shared_ptr<ShopReactionMaster>& master) {
        std::vector<ApiResponseMasterShopReaction>& rows = Masters().shop_reaction_master;
        // Clearing first keeps a second load from adding every row twice, and leaves the list
        // empty when the load has failed.
        rows.clear();
        for (const ShopReactionData& row : OrEmpty(master).data) {
          // The rows are copied into the server's row type, so lookups do not need the asset
          // afterwards. The values are matched by position, so their order must follow the fields
          // of ApiResponseMasterShopReaction.
          rows.push_back({row.SituationID, row.ImageFileName1, row.ImageFileName2, row.ImageFileName3});
        }
      });
}

void MasterDataManager::ReleaseShopReactionMaster() {
  // Releases the asset loader's record; the copied rows are separate and need the clear that
  // follows.
  ReleaseMasterFile(SHOP_REACTION_MASTER_ASSET_PATH);
  Masters().shop_reaction_master.clear();
}

const ApiResponseMasterShopReaction* MasterDataManager::GetShopReactionData(int situation_id) {
  return FindRow(Masters().shop_reaction_master, &ApiResponseMasterShopReaction::situation_id, situation_id);
}

const std::vector<ApiResponseMasterShopReaction>& MasterDataManager::GetShopReactionDataArray() {
  return Masters().shop_reaction_master;
}

void MasterDataManager::LoadFavReactionMaster() {
  LoadAsset(FAV_REACTION_MASTER_ASSET_PATH, &ReleasedMasters::fav_reaction_master);
}

void MasterDataManager::ReleaseFavReactionMaster() {
  ReleaseMasterFile(FAV_REACTION_MASTER_ASSET_PATH);
  Masters().fav_reaction_master.reset();
}

const FavReactionData* MasterDataManager::GetFavReactionData(UnitKey group_id) {
  return FindValue(OrEmpty(Masters().fav_reaction_master).FavReactionDict, group_id.number);
}

// The server's masters

void MasterDataManager::LoadItemDatas() {
  // Copies the rows, since the bundle is only lent to the callback as a const reference. The
  // assignment replaces the old items, so pointers from GetItemData do not outlast a reload.
  RequestMasters({ITEM_MASTER},
                 [](const ApiResponseMasterData& bundle) { Masters().item_master = bundle.master_items; });
}

const ApiResponseMasterItemData* MasterDataManager::GetItemData(int item_id) {
  return FindRow(Masters().item_master, &ApiResponseMasterItemData::id, item_id);
}

const std::vector<ApiResponseMasterItemData>& MasterDataManager::GetAllItemData() { return Masters().item_master; }

void MasterDataManager::LoadGachaHousingData() {
  RequestMasters({GACHA_MASTER}, [](const ApiResponseMasterData& bundle) {
    Masters().gacha_housing_master = bundle.master_world_gacha_housings;
  });
}

const ApiResponseMasterGachaHousingData* MasterDataManager::GetGachaHousingData(std::string_view housing_id) {
  return FindRow(Masters().gacha_housing_master, &ApiResponseMasterGachaHousingData::housing_id, housing_id);
}

const std::vector<ApiResponseMasterGachaHousingData>& MasterDataManager::GetAllGachaHousingData() {
  return Masters().gacha_housing_master;
}

// Gives out the live table. Sorting it changes the order that GetAllGachaHousingData shows and can
// put another row behind a pointer from GetGachaHousingData, so look rows up again afterwards.
std::vector<ApiResponseMasterGachaHousingData>& MasterDataManager::EditAllGachaHousingData() {
  return Masters().gacha_housing_master;
}

void MasterDataManager::LoadAnnounceMaster() {
  RequestMasters({ANNOUNCE}, [](const ApiResponseMasterData& bundle) {
    // One request fills both the announcements and the home banners, so they are always replaced
    // together.
    Masters().announce_master = bundle.master_announcements;
    Masters().home_banner_master = bundle.master_home_banners;
    // Stable, so banners with an equal index keep the order of the bundle: indexes 2, 1, 2 become
    // 1, then the first 2, then the second.
    std::ranges::stable_sort(Masters().home_banner_master, {}, &ApiResponseMasterHomeBanner::index);
  });
}

const std::vector<ApiResponseMasterAnnounce>& MasterDataManager::GetAnnounceMaster() {
  return Masters().announce_master;
}

const std::vector<ApiResponseMasterHomeBanner>& MasterDataManager::GetHomeBannerMaster() {
  return Masters().home_banner_master;
}

void MasterDataManager::LoadMailMaster() {
  // Mail has a request of its own outside the master bundle. An empty answer overwrites earlier
  // mail.
  MasterSources::Instance().request_mail(
      [](const std::optional<ApiResponseMail>& mail) { Masters().mail_master = mail; });
}

const ApiResponseMail* MasterDataManager::GetMailMaster() {
  // Points into the stored optional, so the next mail answer or AllRelease ends its use. Null
  // means that there is no mail data, whether it was not fetched, came back empty or was released.
  return Masters().mail_master ? &*Masters().mail_master : nullptr;
}

void MasterDataManager::LoadShopData() {
  // Both groups go into one request, because the queue would drop a second bundle request made
  // while this one waits.
  RequestMasters({PRODUCT, SHOP_RECOMMEND}, [](const ApiResponseMasterData& bundle) {
    ShopMaster::Instance().SetProductData(bundle.master_products);
    ShopMaster::Instance().SetRecommendData(bundle.master_product_recommends);
  });
}

// Called by AllRelease as well, since the products and recommendations are not part of the state
// in this class.
void MasterDataManager::AllReleaseShopData() {
  ShopMaster::Instance().AllReleaseProductData();
  ShopMaster::Instance().AllReleaseRecommendData();
}

const ApiResponseMasterShopProduct* MasterDataManager::GetShopProductData(int product_id) {
  return ShopMaster::Instance().GetProductData(product_id);
}

// Recommendations are looked up by product id, the same key as the products themselves.
const ApiResponseMasterShopRecommend* MasterDataManager::GetShopRecommendData(int product_id) {
  return ShopMaster::Instance().GetRecommendData(product_id);
}

void MasterDataManager::LoadLoginBonusData() {
  // A single group brings both tables, the bonuses and the reward packs, and both are handed to
  // LoginBonusMaster in the same callback.
  RequestMasters({LOGIN_BONUS}, [](const ApiResponseMasterData& bundle) {
    LoginBonusMaster::Instance().SetLoginBonusData(bundle.master_login_bonuses);
    LoginBonusMaster::Instance().SetLoginRewardPackData(bundle.master_login_rewards_packs);
  });
}

// Drops both tables together, as they were loaded, so that no bonus remains without its packs.
void MasterDataManager::AllReleaseLoginBonusData() {
  LoginBonusMaster::Instance().AllReleaseLoginBonusData();
  LoginBonusMaster::Instance().AllReleaseLoginRewardPackData();
}

const ApiResponseMasterLoginBonus* MasterDataManager::GetLoginBonusData(int login_bonus_id) {
  return LoginBonusMaster::Instance().GetLoginBonusData(login_bonus_id);
}

// Takes the id of a reward pack, not of a login bonus.
const ApiResponseMasterLoginRewardsPacks* MasterDataManager::GetLoginRewardPackData(int reward_pack_id) {
  return LoginBonusMaster::Instance().GetLoginRewardPackData(reward_pack_id);
}

}  // namespace hexwatch
