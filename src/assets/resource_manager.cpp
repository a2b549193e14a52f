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
UserSettingData::Language PlayerLanguage() { return UserDataManager::GetSettingData().language; }

void AskSize(const std::string& address, AssetCallback callback = {}) {
  if (!address.empty()) Loader().LoadDownloadSize(address, std::move(callback));
}

void Download(const std::string& address, AssetCallback callback = {}) {
  if (!address.empty()) Loader().DownloadOnly(address, std::move(callback));
}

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
std::string ShopReactionAddress(const std::string& name) { return name.empty() ? name : "ShopReaction_" + name; }

std::vector<int> SkillsOf(const CharacterData& unit) {
  std::vector<int> skills = {unit.SkillID1, unit.SkillID2, unit.SkillID3};
  std::erase_if(skills, [](int skill) { return skill <= 0; });
  return skills;
}

void AddAddressesOf(const CharacterData& unit, std::vector<std::string>& addresses) {
  for (int promotion = 0; promotion < CharacterData::kRankCount; ++promotion) {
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

ResourceManager& ResourceManager::Instance() { return Shared<ResourceManager>(); }

std::string ResourceManager::GetHomeBannerAssetBaseAddress() {
  return ByLanguage(PlayerLanguage(), ASSET_LOAD_BANNER_BASE_PATH_JP, ASSET_LOAD_BANNER_BASE_PATH_EN,
                    ASSET_LOAD_BANNER_BASE_PATH_CN);
}

std::string ResourceManager::GetShopBannerAssetBaseAddress() {
  return ByLanguage(PlayerLanguage(), ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_JP,
                    ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_EN, ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_CN);
}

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
  std::vector<std::string> addresses;
  for (const CharacterData& unit : CharacterMaster::Instance().GetCharacterDataArray()) AddAddressesOf(unit, addresses);
  addresses.emplace_back(ASSET_NAME_ITEM_ICON_IMAGES);
  for (const ApiResponseMasterItemData& item : MasterDataManager::GetAllItemData()) {
    if (item.major_category != kHomeBackgroundCategory) continue;
    addresses.push_back(ThumbnailAddress(item.id));
    addresses.push_back(BackgroundAddress(item.id));
  }
  for (const ApiResponseMasterShopReaction& reaction : MasterDataManager::GetShopReactionDataArray()) {
    for (const std::string& name : {reaction.image_filename1, reaction.image_filename2, reaction.image_filename3}) {
      addresses.push_back(ShopReactionAddress(name));
    }
  }
  for (const ApiResponseMasterGachaHousingData& housing : MasterDataManager::GetAllGachaHousingData()) {
    if (housing.gacha_type == kPremiumGacha && housing.pull_type == kPullTypeWithBanner) {
      addresses.push_back(GetScoutBannerAssetName(housing.housing_id, Language::None));
    }
  }
  for (std::string& clip : GetAllAudioFileName()) addresses.push_back(std::move(clip));
  return addresses;
}

void ResourceManager::PreGetFileSize() {
  for (const std::string& address : PreloadAddresses()) AskSize(address);
}

void ResourceManager::PreDownload() {
  for (const std::string& address : PreloadAddresses()) Download(address);
}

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
  if (item_icon_images_asset_) {
    callback(Loader().GetLoadConnectFromPath(ASSET_NAME_ITEM_ICON_IMAGES));
    return;
  }
  const auto store = [this, callback = std::move(callback)](AssetLoadConnect* record) {
    item_icon_images_asset_ = record->GetAsset<ItemIconImages>();
    callback(record);
  };
  Loader().Load<ItemIconImages>(ASSET_NAME_ITEM_ICON_IMAGES, {this, store});
}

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
  const auto store = [this, callback = std::move(callback)](AssetLoadConnect* record) {
    audio_file_list_ = record->GetAsset<AudioFileList>();
    callback(record);
  };
  Loader().Load<AudioFileList>(ASSET_NAME_AUDIO_FILE_LIST, {this, store});
}

void ResourceManager::ReleaseAudioFileList() {
  if (std::exchange(audio_file_list_, nullptr)) AssetLoadManager::Release(ASSET_NAME_AUDIO_FILE_LIST);
}

void ResourceManager::LoadAudioFileList_FileSize(AssetCallback callback) {
  AskSize(ASSET_NAME_AUDIO_FILE_LIST, std::move(callback));
}
void ResourceManager::LoadAudioFileList_Download(AssetCallback callback) {
  Download(ASSET_NAME_AUDIO_FILE_LIST, std::move(callback));
}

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
std::vector<std::string> ResourceManager::GetAllAudioBGMFileName() const { return Addresses(AudioList().bgm_file_dic); }
std::vector<std::string> ResourceManager::GetAllAudioSEFileName() const { return Addresses(AudioList().se_file_dic); }

std::vector<std::string> ResourceManager::GetAllAudioFileName() const {
  std::vector<std::string> distinct;
  for (const NameTable* table : {&AudioList().bgm_file_dic, &AudioList().se_file_dic}) {
    for (const auto& [name, address] : *table) {
      if (std::ranges::find(distinct, address) == distinct.end()) distinct.push_back(address);
    }
  }
  return distinct;
}

void ResourceManager::LoadResidentSEAudioResource() {
  for (const std::string& address : GetAllAudioSEFileName()) LoadAudioSource(address);
}

void ResourceManager::LoadResidentAudioResource() {
  for (const std::string& address : GetAllAudioFileName()) LoadAudioSource(address);
}

// The kinds that keep an AssetCache differ only in their addresses

void ResourceManager::LoadBSP(UnitKey unit_id, int no, AssetCallback callback) {
  bsp_image_dic_.Load(PictureAddress("BSP", unit_id, no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetBSP(UnitKey unit_id, int no) const {
  return bsp_image_dic_.Get(PictureAddress("BSP", unit_id, no));
}
void ResourceManager::ReleaseBSP(UnitKey unit_id, int no) {
  bsp_image_dic_.Release(PictureAddress("BSP", unit_id, no));
}
void ResourceManager::ReleaseAllBSP() { bsp_image_dic_.ReleaseAll(); }
void ResourceManager::LoadBSP_FileSize(UnitKey unit_id, int no, AssetCallback callback) {
  AskSize(PictureAddress("BSP", unit_id, no), std::move(callback));
}
void ResourceManager::LoadBSP_DownLoad(UnitKey unit_id, int no, AssetCallback callback) {
  Download(PictureAddress("BSP", unit_id, no), std::move(callback));
}

void ResourceManager::LoadBDP(UnitKey unit_id, int no, AssetCallback callback) {
  bdp_image_dic_.Load(PictureAddress("BDP", unit_id, no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetBDP(UnitKey unit_id, int no) const {
  return bdp_image_dic_.Get(PictureAddress("BDP", unit_id, no));
}
void ResourceManager::ReleaseBDP(UnitKey unit_id, int no) {
  bdp_image_dic_.Release(PictureAddress("BDP", unit_id, no));
}
void ResourceManager::ReleaseAllBDP() { bdp_image_dic_.ReleaseAll(); }
void ResourceManager::LoadBDP_FileSize(UnitKey unit_id, int no, AssetCallback callback) {
  AskSize(PictureAddress("BDP", unit_id, no), std::move(callback));
}
void ResourceManager::LoadBDP_DownLoad(UnitKey unit_id, int no, AssetCallback callback) {
  Download(PictureAddress("BDP", unit_id, no), std::move(callback));
}

void ResourceManager::LoadSSP(UnitKey unit_id, int no, AssetCallback callback) {
  ssp_image_dic_.Load(PictureAddress("SSP", unit_id, no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetSSP(UnitKey unit_id, int no) const {
  return ssp_image_dic_.Get(PictureAddress("SSP", unit_id, no));
}
void ResourceManager::ReleaseSSP(UnitKey unit_id, int no) {
  ssp_image_dic_.Release(PictureAddress("SSP", unit_id, no));
}
void ResourceManager::ReleaseAllSSP() { ssp_image_dic_.ReleaseAll(); }
void ResourceManager::LoadSSP_FileSize(UnitKey unit_id, int no, AssetCallback callback) {
  AskSize(PictureAddress("SSP", unit_id, no), std::move(callback));
}
void ResourceManager::LoadSSP_DownLoad(UnitKey unit_id, int no, AssetCallback callback) {
  Download(PictureAddress("SSP", unit_id, no), std::move(callback));
}

void ResourceManager::LoadFULL(UnitKey unit_id, int no, AssetCallback callback) {
  full_image_dic_.Load(PictureAddress("FULL", unit_id, no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetFULL(UnitKey unit_id, int no) const {
  return full_image_dic_.Get(PictureAddress("FULL", unit_id, no));
}
void ResourceManager::ReleaseFULL(UnitKey unit_id, int no) {
  full_image_dic_.Release(PictureAddress("FULL", unit_id, no));
}
void ResourceManager::ReleaseAllFULL() { full_image_dic_.ReleaseAll(); }
void ResourceManager::LoadFULL_FileSize(UnitKey unit_id, int no, AssetCallback callback) {
  AskSize(PictureAddress("FULL", unit_id, no), std::move(callback));
}
void ResourceManager::LoadFULL_DownLoad(UnitKey unit_id, int no, AssetCallback callback) {
  Download(PictureAddress("FULL", unit_id, no), std::move(callback));
}

void ResourceManager::LoadFS(UnitKey unit_id, int no, AssetCallback callback) {
  fs_image_dic_.Load(PictureAddress("FS", unit_id, no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetFS(UnitKey unit_id, int no) const {
  return fs_image_dic_.Get(PictureAddress("FS", unit_id, no));
}
void ResourceManager::ReleaseFS(UnitKey unit_id, int no) { fs_image_dic_.Release(PictureAddress("FS", unit_id, no)); }
void ResourceManager::ReleaseAllFS() { fs_image_dic_.ReleaseAll(); }
void ResourceManager::LoadFS_FileSize(UnitKey unit_id, int no, AssetCallback callback) {
  AskSize(PictureAddress("FS", unit_id, no), std::move(callback));
}
void ResourceManager::LoadFS_DownLoad(UnitKey unit_id, int no, AssetCallback callback) {
  Download(PictureAddress("FS", unit_id, no), std::move(callback));
}

void ResourceManager::LoadClassIcon(int icon_no, AssetCallback callback) {
  class_icon_dic_.Load(ClassIconAddress(icon_no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetClassIcon(int icon_no) const {
  return class_icon_dic_.Get(ClassIconAddress(icon_no));
}
void ResourceManager::ReleaseClassIcon(int icon_no) { class_icon_dic_.Release(ClassIconAddress(icon_no)); }
void ResourceManager::ReleaseAllClassIcon() { class_icon_dic_.ReleaseAll(); }
void ResourceManager::LoadClassIcon_FileSize(int icon_no, AssetCallback callback) {
  AskSize(ClassIconAddress(icon_no), std::move(callback));
}
void ResourceManager::LoadClassIcon_DownLoad(int icon_no, AssetCallback callback) {
  Download(ClassIconAddress(icon_no), std::move(callback));
}

void ResourceManager::LoadEmblemIcon(int icon_no, AssetCallback callback) {
  emblem_icon_dic_.Load(EmblemIconAddress(icon_no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetEmblemIcon(int icon_no) const {
  return emblem_icon_dic_.Get(EmblemIconAddress(icon_no));
}
void ResourceManager::ReleaseEmblemIcon(int icon_no) { emblem_icon_dic_.Release(EmblemIconAddress(icon_no)); }
void ResourceManager::ReleaseAllEmblemIcon() { emblem_icon_dic_.ReleaseAll(); }
void ResourceManager::LoadEmblemIcon_FileSize(int icon_no, AssetCallback callback) {
  AskSize(EmblemIconAddress(icon_no), std::move(callback));
}
void ResourceManager::LoadEmblemIcon_DownLoad(int icon_no, AssetCallback callback) {
  Download(EmblemIconAddress(icon_no), std::move(callback));
}

void ResourceManager::LoadSkillIcon(int icon_no, AssetCallback callback) {
  skill_icon_dic_.Load(SkillIconAddress(icon_no), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetSkillIcon(int icon_no) const {
  return skill_icon_dic_.Get(SkillIconAddress(icon_no));
}
void ResourceManager::ReleaseSkillIcon(int icon_no) { skill_icon_dic_.Release(SkillIconAddress(icon_no)); }
void ResourceManager::ReleaseAllSkillIcon() { skill_icon_dic_.ReleaseAll(); }
void ResourceManager::LoadSkillIcon_FileSize(int icon_no, AssetCallback callback) {
  AskSize(SkillIconAddress(icon_no), std::move(callback));
}
void ResourceManager::LoadSkillIcon_DownLoad(int icon_no, AssetCallback callback) {
  Download(SkillIconAddress(icon_no), std::move(callback));
}

void ResourceManager::LoadHomeBanner(const std::string& image_name, AssetCallback callback) {
  home_banner_dic_.Load(HomeBannerAddress(image_name), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetHomeBanner(const std::string& image_name) const {
  return home_banner_dic_.Get(HomeBannerAddress(image_name));
}
void ResourceManager::ReleaseHomeBanner(const std::string& image_name) {
  home_banner_dic_.Release(HomeBannerAddress(image_name));
}
void ResourceManager::ReleaseAllHomeBanner() { home_banner_dic_.ReleaseAll(); }
void ResourceManager::LoadHomeBanner_FileSize(const std::string& image_name, AssetCallback callback) {
  AskSize(HomeBannerAddress(image_name), std::move(callback));
}
void ResourceManager::LoadHomeBanner_DownLoad(const std::string& image_name, AssetCallback callback) {
  Download(HomeBannerAddress(image_name), std::move(callback));
}

void ResourceManager::LoadShopRecommendBanner(const std::string& image_name, AssetCallback callback) {
  shop_recommend_banner_dic_.Load(RecommendBannerAddress(image_name), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetShopRecommendBanner(const std::string& image_name) const {
  return shop_recommend_banner_dic_.Get(RecommendBannerAddress(image_name));
}
void ResourceManager::ReleaseShopRecommendBanner(const std::string& image_name) {
  shop_recommend_banner_dic_.Release(RecommendBannerAddress(image_name));
}
void ResourceManager::ReleaseAllShopRecommendBanner() { shop_recommend_banner_dic_.ReleaseAll(); }
void ResourceManager::LoadShopRecommendBanner_FileSize(const std::string& image_name, AssetCallback callback) {
  AskSize(RecommendBannerAddress(image_name), std::move(callback));
}
void ResourceManager::LoadShopRecommendBanner_DownLoad(const std::string& image_name, AssetCallback callback) {
  Download(RecommendBannerAddress(image_name), std::move(callback));
}

void ResourceManager::LoadShopItemBanner(const std::string& image_name, AssetCallback callback) {
  shop_item_frame_dic_.Load(ItemFrameAddress(image_name), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetShopItemBanner(const std::string& image_name) const {
  return shop_item_frame_dic_.Get(ItemFrameAddress(image_name));
}
void ResourceManager::ReleaseShopItemBanner(const std::string& image_name) {
  shop_item_frame_dic_.Release(ItemFrameAddress(image_name));
}
void ResourceManager::ReleaseAllShopItemBanner() { shop_item_frame_dic_.ReleaseAll(); }
void ResourceManager::LoadShopItemBanner_FileSize(const std::string& image_name, AssetCallback callback) {
  AskSize(ItemFrameAddress(image_name), std::move(callback));
}
void ResourceManager::LoadShopItemBanner_DownLoad(const std::string& image_name, AssetCallback callback) {
  Download(ItemFrameAddress(image_name), std::move(callback));
}

void ResourceManager::LoadShopReactionImage(const std::string& image_name, AssetCallback callback) {
  shop_reaction_image_dic_.Load(ShopReactionAddress(image_name), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetShopReactionImage(const std::string& image_name) const {
  return shop_reaction_image_dic_.Get(ShopReactionAddress(image_name));
}
void ResourceManager::ReleaseShopReactionImage(const std::string& image_name) {
  shop_reaction_image_dic_.Release(ShopReactionAddress(image_name));
}
void ResourceManager::ReleaseAllShopReactionImage() { shop_reaction_image_dic_.ReleaseAll(); }
void ResourceManager::LoadShopReactionImage_FileSize(const std::string& image_name, AssetCallback callback) {
  AskSize(ShopReactionAddress(image_name), std::move(callback));
}
void ResourceManager::LoadShopReactionImage_DownLoad(const std::string& image_name, AssetCallback callback) {
  Download(ShopReactionAddress(image_name), std::move(callback));
}

void ResourceManager::LoadScoutBanner(const std::string& housing_id, Language language, AssetCallback callback) {
  scout_banner_dic_.Load(GetScoutBannerAssetName(housing_id, language), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetScoutBanner(const std::string& housing_id, Language language) const {
  return scout_banner_dic_.Get(GetScoutBannerAssetName(housing_id, language));
}
void ResourceManager::ReleaseScoutBanner(const std::string& housing_id, Language language) {
  scout_banner_dic_.Release(GetScoutBannerAssetName(housing_id, language));
}
void ResourceManager::ReleaseAllScoutBanner() { scout_banner_dic_.ReleaseAll(); }
void ResourceManager::LoadScoutBanner_FileSize(const std::string& housing_id, Language language,
                                               AssetCallback callback) {
  AskSize(GetScoutBannerAssetName(housing_id, language), std::move(callback));
}
void ResourceManager::LoadScoutBanner_DownLoad(const std::string& housing_id, Language language,
                                               AssetCallback callback) {
  Download(GetScoutBannerAssetName(housing_id, language), std::move(callback));
}

void ResourceManager::LoadBackgroundHome(int item_id, AssetCallback callback) {
  background_home_dic_.Load(BackgroundAddress(item_id), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetBackgroundHome(int item_id) const {
  return background_home_dic_.Get(BackgroundAddress(item_id));
}
void ResourceManager::ReleaseBackgroundHome(int item_id) { background_home_dic_.Release(BackgroundAddress(item_id)); }
void ResourceManager::ReleaseAllBackgroundHome() { background_home_dic_.ReleaseAll(); }
void ResourceManager::LoadBackgroundHome_FileSize(int item_id, AssetCallback callback) {
  AskSize(BackgroundAddress(item_id), std::move(callback));
}
void ResourceManager::LoadBackgroundHome_DownLoad(int item_id, AssetCallback callback) {
  Download(BackgroundAddress(item_id), std::move(callback));
}

void ResourceManager::LoadBackgroundHomeThumb(int item_id, AssetCallback callback) {
  background_home_thumb_dic_.Load(ThumbnailAddress(item_id), std::move(callback));
}
std::shared_ptr<Sprite> ResourceManager::GetBackgroundHomeThumb(int item_id) const {
  return background_home_thumb_dic_.Get(ThumbnailAddress(item_id));
}
void ResourceManager::ReleaseBackgroundHomeThumb(int item_id) {
  background_home_thumb_dic_.Release(ThumbnailAddress(item_id));
}
void ResourceManager::ReleaseAllBackgroundHomeThumb() { background_home_thumb_dic_.ReleaseAll(); }
void ResourceManager::LoadBackgroundHomeThumb_FileSize(int item_id, AssetCallback callback) {
  AskSize(ThumbnailAddress(item_id), std::move(callback));
}
void ResourceManager::LoadBackgroundHomeThumb_DownLoad(int item_id, AssetCallback callback) {
  Download(ThumbnailAddress(item_id), std::move(callback));
}

void ResourceManager::LoadAudioSource(const std::string& asset_path, AssetCallback callback) {
  audio_clip_dic_.Load(asset_path, std::move(callback));
}
std::shared_ptr<AudioClip> ResourceManager::GetAudioSource(const std::string& asset_path) const {
  return audio_clip_dic_.Get(asset_path);
}
void ResourceManager::ReleaseAudioSource(const std::string& asset_path) { audio_clip_dic_.Release(asset_path); }
void ResourceManager::ReleaseAllAudioSource() { audio_clip_dic_.ReleaseAll(); }
void ResourceManager::LoadAudioSource_FileSize(const std::string& asset_path, AssetCallback callback) {
  AskSize(asset_path, std::move(callback));
}
void ResourceManager::LoadAudioSource_Download(const std::string& asset_path, AssetCallback callback) {
  Download(asset_path, std::move(callback));
}

}  // namespace hexwatch
