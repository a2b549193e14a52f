// The pictures of the story and stage selection, by the id of what they show. Callers load, wait until the asset
// loader is idle, and get. An id without a master row has no picture. Banners are in the language of the moment.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/asset_cache.h"
#include "data/master/master_sources.h"

namespace hexwatch {

// Each kind of picture has its own cache, keyed by address and not by id. Load, Get and Release
// each work the address out again from the id, so they meet at the same entry only while the
// master data and, for banners, the language setting give the same answer.
class StoryResourceManager : public StoryResources {
 public:
  static StoryResourceManager& Instance();

  // Followed by a field's SymbolPrefabName.
  static constexpr std::string_view kSymbolObjectPrefix = "FieldSymbolObject_";
  // Followed by a chapter's id.
  static constexpr std::string_view kMapImagePrefix = "StageMapImage_MapImage_";

  void LoadCategoryBanner(int story_category_id) override {
    category_banner_dic_.LoadOnce(CategoryBannerAddress(story_category_id));
  }
  std::shared_ptr<Sprite> GetCategoryBanner(int story_category_id) const override {
    return category_banner_dic_.Get(CategoryBannerAddress(story_category_id));
  }
  // Must run under the language the banner was loaded in. After a change from JP/ to EN/ the id
  // leads to another key, and the entry loaded before stays in the table until
  // AllReleaseCategoryBanner.
  void ReleaseCategoryBanner(int story_category_id) override {
    category_banner_dic_.Release(CategoryBannerAddress(story_category_id));
  }
  // Needs no address, so it also drops banners that were loaded under another language.
  void AllReleaseCategoryBanner() override { category_banner_dic_.ReleaseAll(); }

  void LoadStoryBanner(int story_id) override { story_banner_dic_.LoadOnce(StoryBannerAddress(story_id)); }
  std::shared_ptr<Sprite> GetStoryBanner(int story_id) const override {
    return story_banner_dic_.Get(StoryBannerAddress(story_id));
  }
  // Depends on the language setting in the same way as ReleaseCategoryBanner.
  void ReleaseStoryBanner(int story_id) override { story_banner_dic_.Release(StoryBannerAddress(story_id)); }
  void AllReleaseStoryBanner() override { story_banner_dic_.ReleaseAll(); }

  void LoadFieldBackground(int story_id) override { field_background_dic_.LoadOnce(FieldBackgroundAddress(story_id)); }
  std::shared_ptr<Sprite> GetFieldBackground(int story_id) const override {
    return field_background_dic_.Get(FieldBackgroundAddress(story_id));
  }
  // Drops the entry for every story with the same FieldBackgroundName, as they share one key.
  // Release only when none of the others still needs the table to answer for it.
  void ReleaseFieldBackground(int story_id) override {
    field_background_dic_.Release(FieldBackgroundAddress(story_id));
  }
  void AllReleaseFieldBackground() override { field_background_dic_.ReleaseAll(); }

  void LoadSymbolObject(int story_field_id) override {
    symbol_object_dic_.LoadOnce(SymbolObjectAddress(story_field_id));
  }
  // Unlike the other kinds this gives a Template, not a Sprite.
  std::shared_ptr<Template> GetSymbolObject(int story_field_id) const override {
    return symbol_object_dic_.Get(SymbolObjectAddress(story_field_id));
  }
  // The key comes from the field's SymbolPrefabName, so fields with the same prefab share the
  // entry and lose it together.
  void ReleaseSymbolObject(int story_field_id) override {
    symbol_object_dic_.Release(SymbolObjectAddress(story_field_id));
  }
  void AllReleaseSymbolObject() override { symbol_object_dic_.ReleaseAll(); }

  void LoadMapImage(int story_chapter_id) override { map_image_dic_.LoadOnce(MapImageAddress(story_chapter_id)); }
  std::shared_ptr<Sprite> GetMapImage(int story_chapter_id) const override {
    return map_image_dic_.Get(MapImageAddress(story_chapter_id));
  }
  void ReleaseMapImage(int story_chapter_id) override { map_image_dic_.Release(MapImageAddress(story_chapter_id)); }
  void AllReleaseMapImage() override { map_image_dic_.ReleaseAll(); }

 private:
  // Empty when the master has no such row.
  static std::string CategoryBannerAddress(int story_category_id);
  static std::string StoryBannerAddress(int story_id);
  // Reads the name from the story's row, so two ids can give the same address.
  static std::string FieldBackgroundAddress(int story_id);
  static std::string SymbolObjectAddress(int story_field_id);
  static std::string MapImageAddress(int story_chapter_id);

  AssetCache<Sprite> category_banner_dic_;
  AssetCache<Sprite> story_banner_dic_;
  AssetCache<Sprite> field_background_dic_;
  AssetCache<Template> symbol_object_dic_;
  AssetCache<Sprite> map_image_dic_;
};

}  // namespace hexwatch
