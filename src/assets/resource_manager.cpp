/*
 * Builds asset addresses from ids, names and the player's language, and gives the builders to the
 * tables that keep the pictures, icons, banners and clips. The item icons and the audio list are
 * single assets with members of their own. One address list serves both the size query and the
 * bulk download, so the two cover the same assets. Sounds are found through the audio list, which
 * must therefore be loaded before the resident sounds or the bulk download are asked for.
 */
#include "assets/resource_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "assets/asset_lists.h"
#include "assets/by_language.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "net/asset_load_manager.h"

namespace hexwatch {
namespace {

constexpr int kHomeBackgroundCategory = 7;
constexpr std::string_view kPremiumGacha = "Premium";
constexpr int kPullTypeWithBanner = 1;

using NameTable = OrderedMap<std::string, std::string>;

AssetLoadManager& Loader() { return AssetLoadManager::Instance(); }
// Read anew at each call, so an address built after a change of language follows the new setting.
UserSettingData::Language PlayerLanguage() { return UserDataManager::GetSettingData().language; }

// An empty address is skipped, and its callback is then not called. Download keeps the same rule.
void AskSize(const std::string& address, AssetCallback callback = {}) {
  if (!address.empty()) Loader().LoadDownloadSize(address, std::move(callback));
}

void Download(const std::string& address, AssetCallback callback = {}) {
  if (!address.empty()) Loader().DownloadOnly(address, std::move(callback));
}

// Kind "BSP", unit number 101 and no 2 give "BSP_101_2".
std::string PictureAddress(std::string_view kind, UnitKey unit, int no) {
  return fmt::format("{}_{}_{}", kind, unit.number, no);
}
std::string ClassIconAddress(int icon_no) { return fmt::format("ClassIcon_{}", icon_no); }
std::string EmblemIconAddress(int icon_no) { return fmt::format("EmblemIcon_{}", icon_no); }
std::string SkillIconAddress(int icon_no) { return fmt::format("SkillIcon_{}", icon_no); }
std::string BackgroundAddress(int item_id) {
  return ResourceManager::BACKGROUND_HOME_PRE_NAME + std::to_string(item_id);
}
std::string ThumbnailAddress(int item_id) {
  return ResourceManager::BACKGROUND_HOME_THUMB_PRE_NAME + std::to_string(item_id);
}
std::string HomeBannerAddress(const std::string& name) {
  return ResourceManager::GetHomeBannerAssetBaseAddress() + name + ".png";
}
std::string RecommendBannerAddress(const std::string& name) {
  return ResourceManager::GetShopBannerAssetBaseAddress() + name + ".png";
}
std::string ItemFrameAddress(const std::string& name) {
  return ResourceManager::ASSET_LOAD_ITEM_FRAME_BASE_PATH + name + ".png";
}
// An empty name stays empty instead of becoming the bare prefix, so that AskSize and Download skip
// it.
std::string ShopReactionAddress(const std::string& name) { return name.empty() ? name : "ShopReaction_" + name; }

// An id of zero or less marks an unused slot: 12, 0, 7 gives 12, 7.
std::vector<int> SkillsOf(const CharacterData& unit) {
  std::vector<int> skills = {unit.SkillID1, unit.SkillID2, unit.SkillID3};
  std::erase_if(skills, [](int skill) { return skill <= 0; });
  return skills;
}

// Lists what one unit needs. Units that share a class, region or skill add the same icon address
// again, and the list keeps the repeats.
void AddAddressesOf(const CharacterData& unit, std::vector<std::string>& addresses) {
  for (int promotion = 0; promotion < CharacterData::kRankCount; ++promotion) {
    // The first promotion is listed in any case, a later one only if it has levels. The picture
    // number is the promotion plus one: with a maximum level of 60 at promotion 1 and 0 after
    // that, numbers 1 and 2 are listed, ten pictures in all.
    if (promotion > 0 && unit.GetMaxLevel(promotion) <= 0) continue;
    for (const char* kind : {"BDP", "FS", "FULL", "SSP", "BSP"})
      addresses.push_back(PictureAddress(kind, unit.ID, promotion + 1));
  }
  addresses.push_back(ClassIconAddress(unit.ClassID));
  addresses.push_back(EmblemIconAddress(unit.Region));
  for (const int skill : SkillsOf(unit)) addresses.push_back(SkillIconAddress(skill));
}

std::vector<std::string> Names(const NameTable& table) {
  std::vector<std::string> names;
  for (const auto& [name, address] : table) names.push_back(name);
  return names;
}

std::vector<std::string> Addresses(const NameTable& table) {
  std::vector<std::string> addresses;
  for (const auto& [name, address] : table) addresses.push_back(address);
  return addresses;
}

}  // namespace

// Each table receives the function that turns its key into an address. The five picture tables
// share one format and differ in the kind that their lambda fixes. A clip's key is already its
// address, as the audio list supplies it. The builders for the home, recommend and scout banners
// take the language into account when they are called, not here.
ResourceManager::ResourceManager()
    : bsp_image_dic_([](UnitKey unit, int no) { return PictureAddress("BSP", unit, no); }),
      bdp_image_dic_([](UnitKey unit, int no) { return PictureAddress("BDP", unit, no); }),
      ssp_image_dic_([](UnitKey unit, int no) { return PictureAddress("SSP", unit, no); }),
      full_image_dic_([](UnitKey unit, int no) { return PictureAddress("FULL", unit, no); }),
      fs_image_dic_([](UnitKey unit, int no) { return PictureAddress("FS", unit, no); }),
      class_icon_dic_(ClassIconAddress),
      emblem_icon_dic_(EmblemIconAddress),
      skill_icon_dic_(SkillIconAddress),
      home_banner_dic_(HomeBannerAddress),
      shop_recommend_banner_dic_(RecommendBannerAddress),
      shop_item_frame_dic_(ItemFrameAddress),
      shop_reaction_image_dic_(ShopReactionAddress),
      scout_banner_dic_(GetScoutBannerAssetName),
      background_home_dic_(BackgroundAddress),
      background_home_thumb_dic_(ThumbnailAddress),
      audio_clip_dic_([](const std::string& asset_path) { return asset_path; }) {}

ResourceManager& ResourceManager::Instance() { return Shared<ResourceManager>(); }

std::string ResourceManager::GetHomeBannerAssetBaseAddress() {
  return ByLanguage(PlayerLanguage(), ASSET_LOAD_BANNER_BASE_PATH_JP, ASSET_LOAD_BANNER_BASE_PATH_EN,
                    ASSET_LOAD_BANNER_BASE_PATH_CN);
}

std::string ResourceManager::GetShopBannerAssetBaseAddress() {
  return ByLanguage(PlayerLanguage(), ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_JP,
                    ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_EN, ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_CN);
}

// Language::None stands for the player's own setting, and if that is None as well, the English
// banner is taken. Housing id "H12" in Chinese gives "H12_TC.png".
std::string ResourceManager::GetScoutBannerAssetName(const std::string& housing_id, Language language) {
  return housing_id +
         ByLanguage(language == Language::None ? PlayerLanguage() : language, "_JP.png", "_EN.png", "_TC.png");
}

void ResourceManager::AllRelease() {
  ReleaseAllScoutBanner();
  ReleaseItemIcon();
  ReleaseAllEmblemIcon();
  ReleaseAllClassIcon();
  ReleaseAllSkillIcon();
  ReleaseAllBDP();
  ReleaseAllBSP();
  ReleaseAllFS();
  ReleaseAllFULL();
  ReleaseAllSSP();
  ReleaseAllHomeBanner();
  ReleaseAllShopRecommendBanner();
  ReleaseAllShopItemBanner();
  ReleaseAllShopReactionImage();
  ReleaseAllAudioSource();
  ReleaseAudioFileList();
}

// The title's bulk download

std::vector<std::string> ResourceManager::PreloadAddresses() const {
  // Draws on the character master, the item, shop reaction and gacha masters and the audio list,
  // so these have to be loaded before. Without the audio list the result simply lacks the clips.
  // Home banners, recommend banners and item frames are not part of it.
  std::vector<std::string> addresses;
  for (const CharacterData& unit : CharacterMaster::Instance().GetCharacterDataArray()) AddAddressesOf(unit, addresses);
  addresses.emplace_back(ASSET_NAME_ITEM_ICON_IMAGES);
  for (const ApiResponseMasterItemData& item : MasterDataManager::GetAllItemData()) {
    // Only items of this category have a background, and each of them adds two addresses, the
    // thumbnail and the full picture.
    if (item.major_category != kHomeBackgroundCategory) continue;
    addresses.push_back(ThumbnailAddress(item.id));
    addresses.push_back(BackgroundAddress(item.id));
  }
  for (const ApiResponseMasterShopReaction& reaction : MasterDataManager::GetShopReactionDataArray()) {
    // A reaction may use fewer than three pictures. An unused name puts an empty address in the
    // list, which PreGetFileSize and PreDownload pass over.
    for (const std::string& name : {reaction.image_filename1, reaction.image_filename2, reaction.image_filename3}) {
      addresses.push_back(ShopReactionAddress(name));
    }
  }
  for (const ApiResponseMasterGachaHousingData& housing : MasterDataManager::GetAllGachaHousingData()) {
    if (housing.gacha_type == kPremiumGacha && housing.pull_type == kPullTypeWithBanner) {
      addresses.push_back(GetScoutBannerAssetName(housing.housing_id, Language::None));
    }
  }
  // The loop owns the temporary vector, so its strings can be moved out instead of copied.
  for (std::string& clip : GetAllAudioFileName()) addresses.push_back(std::move(clip));
  return addresses;
}

void ResourceManager::PreGetFileSize() {
  for (const std::string& address : PreloadAddresses()) AskSize(address);
}

void ResourceManager::PreDownload() {
  for (const std::string& address : PreloadAddresses()) Download(address);
}

// Loads what is kept at hand: class and skill icons, the item icons and the sound effects. The
// per-rank pictures are left to be loaded when needed. The effects are taken from the audio list,
// so without it none are loaded.
void ResourceManager::LoadResidentResource() {
  for (const CharacterData& unit : CharacterMaster::Instance().GetCharacterDataArray()) {
    LoadClassIcon(unit.ClassID);
    for (const int skill : SkillsOf(unit)) LoadSkillIcon(skill);
  }
  LoadItemIcon();
  LoadResidentSEAudioResource();
}

// Item icons

void ResourceManager::LoadItemIcon(AssetCallback callback) {
  // When the icons are already here, the callback runs before this function returns, with the
  // loader's existing record. Callers must be ready for that.
  if (item_icon_images_asset_) {
    callback(Loader().GetLoadConnectFromPath(ASSET_NAME_ITEM_ICON_IMAGES));
    return;
  }
  const auto store = [this, callback = std::move(callback)](AssetLoadConnect* record) {
    // Stored before the callback runs, so the callback can already use GetItemIcon. After a failed
    // load the member is null and the callback still gets the record.
    item_icon_images_asset_ = record->GetAsset<ItemIconImages>();
    callback(record);
  };
  Loader().Load<ItemIconImages>(ASSET_NAME_ITEM_ICON_IMAGES, {this, store});
}

// Null both while the icons are not loaded and for an item without an icon.
std::shared_ptr<Sprite> ResourceManager::GetItemIcon(int item_id) const {
  if (!item_icon_images_asset_) return nullptr;
  const auto found = item_icon_images_asset_->sprite_dic.find(item_id);
  return found != item_icon_images_asset_->sprite_dic.end() ? found->second : nullptr;
}

void ResourceManager::ReleaseItemIcon() {
  AssetLoadManager::Release(ASSET_NAME_ITEM_ICON_IMAGES);
  item_icon_images_asset_.reset();
}

void ResourceManager::LoadItemIcon_FileSize(AssetCallback callback) {
  AskSize(ASSET_NAME_ITEM_ICON_IMAGES, std::move(callback));
}
void ResourceManager::LoadItemIcon_DownLoad(AssetCallback callback) {
  Download(ASSET_NAME_ITEM_ICON_IMAGES, std::move(callback));
}

// The audio list

void ResourceManager::LoadAudioFileList(AssetCallback callback) {
  // As with the item icons, the list is in place before the callback runs, so the callback may
  // look up names or start the resident sounds.
  const auto store = [this, callback = std::move(callback)](AssetLoadConnect* record) {
    audio_file_list_ = record->GetAsset<AudioFileList>();
    callback(record);
  };
  Loader().Load<AudioFileList>(ASSET_NAME_AUDIO_FILE_LIST, {this, store});
}

void ResourceManager::ReleaseAudioFileList() {
  // The exchange empties the member and tests it in one step, so the loader is told only if a list
  // was held, and a second call does nothing.
  if (std::exchange(audio_file_list_, nullptr)) AssetLoadManager::Release(ASSET_NAME_AUDIO_FILE_LIST);
}

void ResourceManager::LoadAudioFileList_FileSize(AssetCallback callback) {
  AskSize(ASSET_NAME_AUDIO_FILE_LIST, std::move(callback));
}
void ResourceManager::LoadAudioFileList_Download(AssetCallback callback) {
  Download(ASSET_NAME_AUDIO_FILE_LIST, std::move(callback));
}

// Gives an empty list while none is loaded, so the getters below need no test of their own and
// return empty results. The reference is to the loaded asset itself and must not be kept beyond
// its release.
const AudioFileList& ResourceManager::AudioList() const {
  static const AudioFileList kNotLoaded;
  return audio_file_list_ ? *audio_file_list_ : kNotLoaded;
}

std::string ResourceManager::GetAudioBGMFileName(const std::string& enum_name) const {
  return AudioList().bgm_file_dic.ValueOr(enum_name);
}
std::string ResourceManager::GetAudioSEFileName(const std::string& enum_name) const {
  return AudioList().se_file_dic.ValueOr(enum_name);
}
std::vector<std::string> ResourceManager::GetAllAudioBGMName() const { return Names(AudioList().bgm_file_dic); }
std::vector<std::string> ResourceManager::GetAllAudioSEName() const { return Names(AudioList().se_file_dic); }
// The tables map a name used in code to a clip's address. The "FileName" getters return the
// addresses, the "Name" getters the keys.
std::vector<std::string> ResourceManager::GetAllAudioBGMFileName() const { return Addresses(AudioList().bgm_file_dic); }
std::vector<std::string> ResourceManager::GetAllAudioSEFileName() const { return Addresses(AudioList().se_file_dic); }

// Music comes first, then effects, and an address that several names share is listed once. Music a
// to x and b to y with effect c to x gives x, y.
std::vector<std::string> ResourceManager::GetAllAudioFileName() const {
  std::vector<std::string> distinct;
  for (const NameTable* table : {&AudioList().bgm_file_dic, &AudioList().se_file_dic}) {
    for (const auto& [name, address] : *table) {
      if (std::ranges::find(distinct, address) == distinct.end()) distinct.push_back(address);
    }
  }
  return distinct;
}

// Covers the effects only; LoadResidentAudioResource takes the music as well. Both do nothing
// while the audio list is not loaded.
void ResourceManager::LoadResidentSEAudioResource() {
  for (const std::string& address : GetAllAudioSEFileName()) LoadAudioSource(address);
}

void ResourceManager::LoadResidentAudioResource() {
  for (const std::string& address : GetAllAudioFileName()) LoadAudioSource(address);
}

// The kinds that keep a table

template <typename T, typename... Key>
void ResourceTable<T, Key...>::FileSize(Key... key, AssetCallback callback) const {
  // Asks by address alone and leaves the table as it is, so no asset is held afterwards. DownLoad
  // works the same way.
  AskSize(address_(key...), std::move(callback));
}

template <typename T, typename... Key>
void ResourceTable<T, Key...>::DownLoad(Key... key, AssetCallback callback) const {
  Download(address_(key...), std::move(callback));
}

// FileSize and DownLoad are defined in this source file because they use its local helpers. Other
// files can therefore link only against the combinations instantiated here, and a table with a new
// asset or key type needs its own line.
template class ResourceTable<Sprite, UnitKey, int>;
template class ResourceTable<Sprite, int>;
template class ResourceTable<Sprite, const std::string&>;
template class ResourceTable<Sprite, const std::string&, UserSettingData::Language>;
template class ResourceTable<AudioClip, const std::string&>;

}  // namespace hexwatch
