// The caches of downloadable pictures and sounds. Every kind has the same six operations: Load fills its table and then
// calls back (at once when the key is held); Get only looks, and answers none until then or after a failed load;
// Release and ReleaseAll drop keys; _FileSize and _DownLoad reach the asset loader without touching the table.
//
// A unit has up to three pictures of each kind, numbered by its promotion number plus 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_cache.h"
#include "data/player/records.h"

namespace hexwatch {

struct AudioFileList;
struct ItemIconImages;

class ResourceManager : public Trackable {
 public:
  using ResourceLoadComplete = AssetCallback;
  using Language = UserSettingData::Language;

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
  void LoadBSP(UnitKey unit_id, int no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetBSP(UnitKey unit_id, int no) const;
  void ReleaseBSP(UnitKey unit_id, int no);
  void ReleaseAllBSP();
  void LoadBSP_FileSize(UnitKey unit_id, int no, AssetCallback callback = {});
  void LoadBSP_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {});

  // The battle's unit information.
  void LoadBDP(UnitKey unit_id, int no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetBDP(UnitKey unit_id, int no) const;
  void ReleaseBDP(UnitKey unit_id, int no);
  void ReleaseAllBDP();
  void LoadBDP_FileSize(UnitKey unit_id, int no, AssetCallback callback = {});
  void LoadBDP_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {});

  // Frames in lists and parties.
  void LoadSSP(UnitKey unit_id, int no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetSSP(UnitKey unit_id, int no) const;
  void ReleaseSSP(UnitKey unit_id, int no);
  void ReleaseAllSSP();
  void LoadSSP_FileSize(UnitKey unit_id, int no, AssetCallback callback = {});
  void LoadSSP_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {});

  // The whole figure.
  void LoadFULL(UnitKey unit_id, int no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetFULL(UnitKey unit_id, int no) const;
  void ReleaseFULL(UnitKey unit_id, int no);
  void ReleaseAllFULL();
  void LoadFULL_FileSize(UnitKey unit_id, int no, AssetCallback callback = {});
  void LoadFULL_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {});

  // Rows of friends and supporters.
  void LoadFS(UnitKey unit_id, int no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetFS(UnitKey unit_id, int no) const;
  void ReleaseFS(UnitKey unit_id, int no);
  void ReleaseAllFS();
  void LoadFS_FileSize(UnitKey unit_id, int no, AssetCallback callback = {});
  void LoadFS_DownLoad(UnitKey unit_id, int no, AssetCallback callback = {});

  // By unit class.
  void LoadClassIcon(int icon_no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetClassIcon(int icon_no) const;
  void ReleaseClassIcon(int icon_no);
  void ReleaseAllClassIcon();
  void LoadClassIcon_FileSize(int icon_no, AssetCallback callback = {});
  void LoadClassIcon_DownLoad(int icon_no, AssetCallback callback = {});

  // By region.
  void LoadEmblemIcon(int icon_no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetEmblemIcon(int icon_no) const;
  void ReleaseEmblemIcon(int icon_no);
  void ReleaseAllEmblemIcon();
  void LoadEmblemIcon_FileSize(int icon_no, AssetCallback callback = {});
  void LoadEmblemIcon_DownLoad(int icon_no, AssetCallback callback = {});

  // By skill id.
  void LoadSkillIcon(int icon_no, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetSkillIcon(int icon_no) const;
  void ReleaseSkillIcon(int icon_no);
  void ReleaseAllSkillIcon();
  void LoadSkillIcon_FileSize(int icon_no, AssetCallback callback = {});
  void LoadSkillIcon_DownLoad(int icon_no, AssetCallback callback = {});

  // In the language of the moment.
  void LoadHomeBanner(const std::string& image_name, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetHomeBanner(const std::string& image_name) const;
  void ReleaseHomeBanner(const std::string& image_name);
  void ReleaseAllHomeBanner();
  void LoadHomeBanner_FileSize(const std::string& image_name, AssetCallback callback = {});
  void LoadHomeBanner_DownLoad(const std::string& image_name, AssetCallback callback = {});

  // In the language of the moment.
  void LoadShopRecommendBanner(const std::string& image_name, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetShopRecommendBanner(const std::string& image_name) const;
  void ReleaseShopRecommendBanner(const std::string& image_name);
  void ReleaseAllShopRecommendBanner();
  void LoadShopRecommendBanner_FileSize(const std::string& image_name, AssetCallback callback = {});
  void LoadShopRecommendBanner_DownLoad(const std::string& image_name, AssetCallback callback = {});

  void LoadShopItemBanner(const std::string& image_name, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetShopItemBanner(const std::string& image_name) const;
  void ReleaseShopItemBanner(const std::string& image_name);
  void ReleaseAllShopItemBanner();
  void LoadShopItemBanner_FileSize(const std::string& image_name, AssetCallback callback = {});
  void LoadShopItemBanner_DownLoad(const std::string& image_name, AssetCallback callback = {});

  // An empty name does nothing, and its callback is never called.
  void LoadShopReactionImage(const std::string& image_name, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetShopReactionImage(const std::string& image_name) const;
  void ReleaseShopReactionImage(const std::string& image_name);
  void ReleaseAllShopReactionImage();
  void LoadShopReactionImage_FileSize(const std::string& image_name, AssetCallback callback = {});
  void LoadShopReactionImage_DownLoad(const std::string& image_name, AssetCallback callback = {});

  // Gacha banners. Language::None stands for the player's.
  void LoadScoutBanner(const std::string& housing_id, Language language, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetScoutBanner(const std::string& housing_id, Language language) const;
  void ReleaseScoutBanner(const std::string& housing_id, Language language);
  void ReleaseAllScoutBanner();
  void LoadScoutBanner_FileSize(const std::string& housing_id, Language language, AssetCallback callback = {});
  void LoadScoutBanner_DownLoad(const std::string& housing_id, Language language, AssetCallback callback = {});

  void LoadBackgroundHome(int item_id, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetBackgroundHome(int item_id) const;
  void ReleaseBackgroundHome(int item_id);
  void ReleaseAllBackgroundHome();
  void LoadBackgroundHome_FileSize(int item_id, AssetCallback callback = {});
  void LoadBackgroundHome_DownLoad(int item_id, AssetCallback callback = {});

  void LoadBackgroundHomeThumb(int item_id, AssetCallback callback = {});
  std::shared_ptr<Sprite> GetBackgroundHomeThumb(int item_id) const;
  void ReleaseBackgroundHomeThumb(int item_id);
  void ReleaseAllBackgroundHomeThumb();
  void LoadBackgroundHomeThumb_FileSize(int item_id, AssetCallback callback = {});
  void LoadBackgroundHomeThumb_DownLoad(int item_id, AssetCallback callback = {});

  // Clips, by address. An empty one does nothing, and its callback is never called.
  void LoadAudioSource(const std::string& asset_path, AssetCallback callback = {});
  std::shared_ptr<AudioClip> GetAudioSource(const std::string& asset_path) const;
  void ReleaseAudioSource(const std::string& asset_path);
  void ReleaseAllAudioSource();
  void LoadAudioSource_FileSize(const std::string& asset_path, AssetCallback callback = {});
  void LoadAudioSource_Download(const std::string& asset_path, AssetCallback callback = {});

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

  AssetCache<Sprite> bsp_image_dic_;
  AssetCache<Sprite> bdp_image_dic_;
  AssetCache<Sprite> ssp_image_dic_;
  AssetCache<Sprite> full_image_dic_;
  AssetCache<Sprite> fs_image_dic_;
  AssetCache<Sprite> class_icon_dic_;
  AssetCache<Sprite> emblem_icon_dic_;
  AssetCache<Sprite> skill_icon_dic_;
  AssetCache<Sprite> home_banner_dic_;
  AssetCache<Sprite> shop_recommend_banner_dic_;
  AssetCache<Sprite> shop_item_frame_dic_;
  AssetCache<Sprite> shop_reaction_image_dic_;
  AssetCache<Sprite> scout_banner_dic_;
  AssetCache<Sprite> background_home_dic_;
  AssetCache<Sprite> background_home_thumb_dic_;
  AssetCache<AudioClip> audio_clip_dic_;
  std::shared_ptr<ItemIconImages> item_icon_images_asset_;
  std::shared_ptr<AudioFileList> audio_file_list_;
};

}  // namespace hexwatch
