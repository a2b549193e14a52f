// The caches of downloadable pictures and sounds. Every kind has the same six operations: Load fills its table and then
// calls back (at once when the key is held); Get only looks, and answers none until then or after a failed load;
// Release and ReleaseAll drop keys; _FileSize and _DownLoad reach the asset loader without touching the table.
// A ResourceTable carries them out for every kind that keeps a table; the kinds differ only in the rule that turns
// their key into the address. The item icons and the audio list are single assets, with operations of their own.
//
// A unit has up to three pictures of each kind, numbered by its promotion number plus 1.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_cache.h"
#include "data/player/records.h"

namespace hexwatch {

struct AudioFileList;
struct ItemIconImages;

// One kind of asset: its table, keyed by the address that the kind's rule makes of its key.
template <typename T, typename... Key>
class ResourceTable {
 public:
  using AddressRule = std::string (*)(Key...);

  explicit ResourceTable(AddressRule address) : address_(address) {}
  ResourceTable(const ResourceTable&) = delete;
  ResourceTable& operator=(const ResourceTable&) = delete;

  void Load(Key... key, AssetCallback callback) { cache_.Load(address_(key...), std::move(callback)); }
  std::shared_ptr<T> Get(Key... key) const { return cache_.Get(address_(key...)); }
  void Release(Key... key) { cache_.Release(address_(key...)); }
  void ReleaseAll() { cache_.ReleaseAll(); }
  // These reach the loader alone: the table is neither read nor changed. An empty address asks nothing.
  void FileSize(Key... key, AssetCallback callback) const;
  void DownLoad(Key... key, AssetCallback callback) const;

 private:
  AddressRule address_;
  AssetCache<T> cache_;
};

class ResourceManager : public Trackable {
 public:
  using ResourceLoadComplete = AssetCallback;
  using Language = UserSettingData::Language;

  ResourceManager();

  static constexpr const char* ASSET_NAME_ITEM_ICON_IMAGES = "ItemIcon/ItemIconImages.asset";
  static constexpr const char* ASSET_NAME_AUDIO_FILE_LIST = "AudioFileList";
  static constexpr const char* ASSET_LOAD_BANNER_BASE_PATH_JP = "HomeBannerImagesJP/";
  static constexpr const char* ASSET_LOAD_BANNER_BASE_PATH_EN = "HomeBannerImagesEN/";
  static constexpr const char* ASSET_LOAD_BANNER_BASE_PATH_CN = "HomeBannerImagesCN/";
  static constexpr const char* ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_JP = "ShopRecommendBannerJP/";
  static constexpr const char* ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_EN = "ShopRecommendBannerEN/";
  static constexpr const char* ASSET_LOAD_RECOMMEND_BANNER_BASE_PATH_CN = "ShopRecommendBannerCN/";
  static constexpr const char* ASSET_LOAD_ITEM_FRAME_BASE_PATH = "ShopItemFrame/";
  static constexpr const char* BACKGROUND_HOME_PRE_NAME = "BackgroundHome_";
  static constexpr const char* BACKGROUND_HOME_THUMB_PRE_NAME = "BackgroundHome_Thumb_";

  static ResourceManager& Instance();

  // Spares the home backgrounds and their thumbnails, which the home scene releases.
  void AllRelease();

  // The title's bulk download, in this order, with a wait for the asset loader after each: the sizes of nearly every
  // picture and sound that the masters name, their download, and the load of those that stay in memory.
  void PreGetFileSize();
  void PreDownload();
  void LoadResidentResource();

  // The battle's unit panel.
  void LoadBSP(UnitKey unit_id, int no, AssetCallback callback = {}) {
    bsp_image_dic_.Load(unit_id, no, std::move(callback));
  }
  std::shared_ptr<Sprite> GetBSP(UnitKey unit_id, int no) const { return bsp_image_dic_.Get(unit_id, no); }
  void ReleaseBSP(UnitKey unit_id, int no) { bsp_image_dic_.Release(unit_id, no); }
  void ReleaseAllBSP() { bsp_image_dic_.ReleaseAll(); }
  void LoadBSP_FileSize(UnitKey unit_id, int no, AssetCallback callback = {}) {
    bsp_image_dic_.FileSize(unit_id, no, std::move(callback));
  }
  void LoadBSP_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {}) {
    bsp_image_dic_.DownLoad(unit_id, no, std::move(callback));
  }

  // The battle's unit information.
  void LoadBDP(UnitKey unit_id, int no, AssetCallback callback = {}) {
    bdp_image_dic_.Load(unit_id, no, std::move(callback));
  }
  std::shared_ptr<Sprite> GetBDP(UnitKey unit_id, int no) const { return bdp_image_dic_.Get(unit_id, no); }
  void ReleaseBDP(UnitKey unit_id, int no) { bdp_image_dic_.Release(unit_id, no); }
  void ReleaseAllBDP() { bdp_image_dic_.ReleaseAll(); }
  void LoadBDP_FileSize(UnitKey unit_id, int no, AssetCallback callback = {}) {
    bdp_image_dic_.FileSize(unit_id, no, std::move(callback));
  }
  void LoadBDP_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {}) {
    bdp_image_dic_.DownLoad(unit_id, no, std::move(callback));
  }

  // Frames in lists and parties.
  void LoadSSP(UnitKey unit_id, int no, AssetCallback callback = {}) {
    ssp_image_dic_.Load(unit_id, no, std::move(callback));
  }
  std::shared_ptr<Sprite> GetSSP(UnitKey unit_id, int no) const { return ssp_image_dic_.Get(unit_id, no); }
  void ReleaseSSP(UnitKey unit_id, int no) { ssp_image_dic_.Release(unit_id, no); }
  void ReleaseAllSSP() { ssp_image_dic_.ReleaseAll(); }
  void LoadSSP_FileSize(UnitKey unit_id, int no, AssetCallback callback = {}) {
    ssp_image_dic_.FileSize(unit_id, no, std::move(callback));
  }
  void LoadSSP_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {}) {
    ssp_image_dic_.DownLoad(unit_id, no, std::move(callback));
  }

  // The whole figure.
  void LoadFULL(UnitKey unit_id, int no, AssetCallback callback = {}) {
    full_image_dic_.Load(unit_id, no, std::move(callback));
  }
  std::shared_ptr<Sprite> GetFULL(UnitKey unit_id, int no) const { return full_image_dic_.Get(unit_id, no); }
  void ReleaseFULL(UnitKey unit_id, int no) { full_image_dic_.Release(unit_id, no); }
  void ReleaseAllFULL() { full_image_dic_.ReleaseAll(); }
  void LoadFULL_FileSize(UnitKey unit_id, int no, AssetCallback callback = {}) {
    full_image_dic_.FileSize(unit_id, no, std::move(callback));
  }
  void LoadFULL_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {}) {
    full_image_dic_.DownLoad(unit_id, no, std::move(callback));
  }

  // Rows of friends and supporters.
  void LoadFS(UnitKey unit_id, int no, AssetCallback callback = {}) {
    fs_image_dic_.Load(unit_id, no, std::move(callback));
  }
  std::shared_ptr<Sprite> GetFS(UnitKey unit_id, int no) const { return fs_image_dic_.Get(unit_id, no); }
  void ReleaseFS(UnitKey unit_id, int no) { fs_image_dic_.Release(unit_id, no); }
  void ReleaseAllFS() { fs_image_dic_.ReleaseAll(); }
  void LoadFS_FileSize(UnitKey unit_id, int no, AssetCallback callback = {}) {
    fs_image_dic_.FileSize(unit_id, no, std::move(callback));
  }
  void LoadFS_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {}) {
    fs_image_dic_.DownLoad(unit_id, no, std::move(callback));
  }

  // By unit class.
  void LoadClassIcon(int icon_no, AssetCallback callback = {}) { class_icon_dic_.Load(icon_no, std::move(callback)); }
  std::shared_ptr<Sprite> GetClassIcon(int icon_no) const { return class_icon_dic_.Get(icon_no); }
  void ReleaseClassIcon(int icon_no) { class_icon_dic_.Release(icon_no); }
  void ReleaseAllClassIcon() { class_icon_dic_.ReleaseAll(); }
  void LoadClassIcon_FileSize(int icon_no, AssetCallback callback = {}) {
    class_icon_dic_.FileSize(icon_no, std::move(callback));
  }
  void LoadClassIcon_DownLoad(int icon_no, AssetCallback callback = {}) {
    class_icon_dic_.DownLoad(icon_no, std::move(callback));
  }

  // By region.
  void LoadEmblemIcon(int icon_no, AssetCallback callback = {}) { emblem_icon_dic_.Load(icon_no, std::move(callback)); }
  std::shared_ptr<Sprite> GetEmblemIcon(int icon_no) const { return emblem_icon_dic_.Get(icon_no); }
  void ReleaseEmblemIcon(int icon_no) { emblem_icon_dic_.Release(icon_no); }
  void ReleaseAllEmblemIcon() { emblem_icon_dic_.ReleaseAll(); }
  void LoadEmblemIcon_FileSize(int icon_no, AssetCallback callback = {}) {
    emblem_icon_dic_.FileSize(icon_no, std::move(callback));
  }
  void LoadEmblemIcon_DownLoad(int icon_no, AssetCallback callback = {}) {
    emblem_icon_dic_.DownLoad(icon_no, std::move(callback));
  }

  // By skill id.
  void LoadSkillIcon(int icon_no, AssetCallback callback = {}) { skill_icon_dic_.Load(icon_no, std::move(callback)); }
  std::shared_ptr<Sprite> GetSkillIcon(int icon_no) const { return skill_icon_dic_.Get(icon_no); }
  void ReleaseSkillIcon(int icon_no) { skill_icon_dic_.Release(icon_no); }
  void ReleaseAllSkillIcon() { skill_icon_dic_.ReleaseAll(); }
  void LoadSkillIcon_FileSize(int icon_no, AssetCallback callback = {}) {
    skill_icon_dic_.FileSize(icon_no, std::move(callback));
  }
  void LoadSkillIcon_DownLoad(int icon_no, AssetCallback callback = {}) {
    skill_icon_dic_.DownLoad(icon_no, std::move(callback));
  }

  // In the language of the moment.
  void LoadHomeBanner(const std::string& image_name, AssetCallback callback = {}) {
    home_banner_dic_.Load(image_name, std::move(callback));
  }
  std::shared_ptr<Sprite> GetHomeBanner(const std::string& image_name) const {
    return home_banner_dic_.Get(image_name);
  }
  void ReleaseHomeBanner(const std::string& image_name) { home_banner_dic_.Release(image_name); }
  void ReleaseAllHomeBanner() { home_banner_dic_.ReleaseAll(); }
  void LoadHomeBanner_FileSize(const std::string& image_name, AssetCallback callback = {}) {
    home_banner_dic_.FileSize(image_name, std::move(callback));
  }
  void LoadHomeBanner_DownLoad(const std::string& image_name, AssetCallback callback = {}) {
    home_banner_dic_.DownLoad(image_name, std::move(callback));
  }

  // In the language of the moment.
  void LoadShopRecommendBanner(const std::string& image_name, AssetCallback callback = {}) {
    shop_recommend_banner_dic_.Load(image_name, std::move(callback));
  }
  std::shared_ptr<Sprite> GetShopRecommendBanner(const std::string& image_name) const {
    return shop_recommend_banner_dic_.Get(image_name);
  }
  void ReleaseShopRecommendBanner(const std::string& image_name) { shop_recommend_banner_dic_.Release(image_name); }
  void ReleaseAllShopRecommendBanner() { shop_recommend_banner_dic_.ReleaseAll(); }
  void LoadShopRecommendBanner_FileSize(const std::string& image_name, AssetCallback callback = {}) {
    shop_recommend_banner_dic_.FileSize(image_name, std::move(callback));
  }
  void LoadShopRecommendBanner_DownLoad(const std::string& image_name, AssetCallback callback = {}) {
    shop_recommend_banner_dic_.DownLoad(image_name, std::move(callback));
  }

  void LoadShopItemBanner(const std::string& image_name, AssetCallback callback = {}) {
    shop_item_frame_dic_.Load(image_name, std::move(callback));
  }
  std::shared_ptr<Sprite> GetShopItemBanner(const std::string& image_name) const {
    return shop_item_frame_dic_.Get(image_name);
  }
  void ReleaseShopItemBanner(const std::string& image_name) { shop_item_frame_dic_.Release(image_name); }
  void ReleaseAllShopItemBanner() { shop_item_frame_dic_.ReleaseAll(); }
  void LoadShopItemBanner_FileSize(const std::string& image_name, AssetCallback callback = {}) {
    shop_item_frame_dic_.FileSize(image_name, std::move(callback));
  }
  void LoadShopItemBanner_DownLoad(const std::string& image_name, AssetCallback callback = {}) {
    shop_item_frame_dic_.DownLoad(image_name, std::move(callback));
  }

  // An empty name does nothing, and its callback is never called.
  void LoadShopReactionImage(const std::string& image_name, AssetCallback callback = {}) {
    shop_reaction_image_dic_.Load(image_name, std::move(callback));
  }
  std::shared_ptr<Sprite> GetShopReactionImage(const std::string& image_name) const {
    return shop_reaction_image_dic_.Get(image_name);
  }
  void ReleaseShopReactionImage(const std::string& image_name) { shop_reaction_image_dic_.Release(image_name); }
  void ReleaseAllShopReactionImage() { shop_reaction_image_dic_.ReleaseAll(); }
  void LoadShopReactionImage_FileSize(const std::string& image_name, AssetCallback callback = {}) {
    shop_reaction_image_dic_.FileSize(image_name, std::move(callback));
  }
  void LoadShopReactionImage_DownLoad(const std::string& image_name, AssetCallback callback = {}) {
    shop_reaction_image_dic_.DownLoad(image_name, std::move(callback));
  }

  // Gacha banners. Language::None stands for the player's.
  void LoadScoutBanner(const std::string& housing_id, Language language, AssetCallback callback = {}) {
    scout_banner_dic_.Load(housing_id, language, std::move(callback));
  }
  std::shared_ptr<Sprite> GetScoutBanner(const std::string& housing_id, Language language) const {
    return scout_banner_dic_.Get(housing_id, language);
  }
  void ReleaseScoutBanner(const std::string& housing_id, Language language) {
    scout_banner_dic_.Release(housing_id, language);
  }
  void ReleaseAllScoutBanner() { scout_banner_dic_.ReleaseAll(); }
  void LoadScoutBanner_FileSize(const std::string& housing_id, Language language, AssetCallback callback = {}) {
    scout_banner_dic_.FileSize(housing_id, language, std::move(callback));
  }
  void LoadScoutBanner_DownLoad(const std::string& housing_id, Language language, AssetCallback callback = {}) {
    scout_banner_dic_.DownLoad(housing_id, language, std::move(callback));
  }

  void LoadBackgroundHome(int item_id, AssetCallback callback = {}) {
    background_home_dic_.Load(item_id, std::move(callback));
  }
  std::shared_ptr<Sprite> GetBackgroundHome(int item_id) const { return background_home_dic_.Get(item_id); }
  void ReleaseBackgroundHome(int item_id) { background_home_dic_.Release(item_id); }
  void ReleaseAllBackgroundHome() { background_home_dic_.ReleaseAll(); }
  void LoadBackgroundHome_FileSize(int item_id, AssetCallback callback = {}) {
    background_home_dic_.FileSize(item_id, std::move(callback));
  }
  void LoadBackgroundHome_DownLoad(int item_id, AssetCallback callback = {}) {
    background_home_dic_.DownLoad(item_id, std::move(callback));
  }

  void LoadBackgroundHomeThumb(int item_id, AssetCallback callback = {}) {
    background_home_thumb_dic_.Load(item_id, std::move(callback));
  }
  std::shared_ptr<Sprite> GetBackgroundHomeThumb(int item_id) const { return background_home_thumb_dic_.Get(item_id); }
  void ReleaseBackgroundHomeThumb(int item_id) { background_home_thumb_dic_.Release(item_id); }
  void ReleaseAllBackgroundHomeThumb() { background_home_thumb_dic_.ReleaseAll(); }
  void LoadBackgroundHomeThumb_FileSize(int item_id, AssetCallback callback = {}) {
    background_home_thumb_dic_.FileSize(item_id, std::move(callback));
  }
  void LoadBackgroundHomeThumb_DownLoad(int item_id, AssetCallback callback = {}) {
    background_home_thumb_dic_.DownLoad(item_id, std::move(callback));
  }

  // Clips, by address. An empty one does nothing, and its callback is never called.
  void LoadAudioSource(const std::string& asset_path, AssetCallback callback = {}) {
    audio_clip_dic_.Load(asset_path, std::move(callback));
  }
  std::shared_ptr<AudioClip> GetAudioSource(const std::string& asset_path) const {
    return audio_clip_dic_.Get(asset_path);
  }
  void ReleaseAudioSource(const std::string& asset_path) { audio_clip_dic_.Release(asset_path); }
  void ReleaseAllAudioSource() { audio_clip_dic_.ReleaseAll(); }
  void LoadAudioSource_FileSize(const std::string& asset_path, AssetCallback callback = {}) {
    audio_clip_dic_.FileSize(asset_path, std::move(callback));
  }
  void LoadAudioSource_Download(const std::string& asset_path, AssetCallback callback = {}) {
    audio_clip_dic_.DownLoad(asset_path, std::move(callback));
  }

  // One asset holds the icons of all items.
  void LoadItemIcon(AssetCallback callback = {});
  std::shared_ptr<Sprite> GetItemIcon(int item_id) const;
  void ReleaseItemIcon();
  void LoadItemIcon_FileSize(AssetCallback callback = {});
  void LoadItemIcon_DownLoad(AssetCallback callback = {});

  // The list that turns the names of tunes and effects into clip addresses. Until it is loaded it has no names.
  void LoadAudioFileList(AssetCallback callback = {});
  void ReleaseAudioFileList();
  void LoadAudioFileList_FileSize(AssetCallback callback = {});
  void LoadAudioFileList_Download(AssetCallback callback = {});
  std::string GetAudioBGMFileName(const std::string& enum_name) const;  // Empty for an unknown name.
  std::string GetAudioSEFileName(const std::string& enum_name) const;
  std::vector<std::string> GetAllAudioBGMName() const;
  std::vector<std::string> GetAllAudioSEName() const;
  std::vector<std::string> GetAllAudioBGMFileName() const;  // One address per name.
  std::vector<std::string> GetAllAudioSEFileName() const;
  std::vector<std::string> GetAllAudioFileName() const;  // Each address once, music first.
  void LoadResidentSEAudioResource();
  void LoadResidentAudioResource();

  static std::string GetHomeBannerAssetBaseAddress();
  static std::string GetShopBannerAssetBaseAddress();
  static std::string GetScoutBannerAssetName(const std::string& housing_id, Language language);

 private:
  std::vector<std::string> PreloadAddresses() const;
  const AudioFileList& AudioList() const;

  using UnitPictures = ResourceTable<Sprite, UnitKey, int>;
  using ByNumber = ResourceTable<Sprite, int>;
  using ByName = ResourceTable<Sprite, const std::string&>;

  UnitPictures bsp_image_dic_;
  UnitPictures bdp_image_dic_;
  UnitPictures ssp_image_dic_;
  UnitPictures full_image_dic_;
  UnitPictures fs_image_dic_;
  ByNumber class_icon_dic_;
  ByNumber emblem_icon_dic_;
  ByNumber skill_icon_dic_;
  ByName home_banner_dic_;
  ByName shop_recommend_banner_dic_;
  ByName shop_item_frame_dic_;
  ByName shop_reaction_image_dic_;
  ResourceTable<Sprite, const std::string&, Language> scout_banner_dic_;
  ByNumber background_home_dic_;
  ByNumber background_home_thumb_dic_;
  ResourceTable<AudioClip, const std::string&> audio_clip_dic_;
  std::shared_ptr<ItemIconImages> item_icon_images_asset_;
  std::shared_ptr<AudioFileList> audio_file_list_;
};

}  // namespace hexwatch
