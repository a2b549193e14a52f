/*
 * Turns the ids of story categories, stories, fields and chapters into the asset addresses that
 * the Load, Get and Release calls use as keys. Story, field and chapter ids are first looked up in
 * the master data, and one without a row gives an empty address. Banner addresses start with a
 * language folder, read from the settings on each call.
 */
#include "assets/story_resource_manager.h"

#include "assets/by_language.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"

namespace hexwatch {
namespace {

std::string LanguageFolder() { return ByLanguage(UserDataManager::GetSettingData().language, "JP/", "EN/", "CN/"); }

}  // namespace

StoryResourceManager& StoryResourceManager::Instance() { return Shared<StoryResourceManager>(); }

std::string StoryResourceManager::CategoryBannerAddress(int story_category_id) {
  return LanguageFolder() + "StoryCategoryBanner_CategoryBanner_" + std::to_string(story_category_id);
}

std::string StoryResourceManager::StoryBannerAddress(int story_id) {
  if (!MasterDataManager::GetStoryData(story_id)) return {};
  // With the folder EN/, story 12 gives EN/StoryBanner_StoryBanner_12.
  return LanguageFolder() + "StoryBanner_StoryBanner_" + std::to_string(story_id);
}

std::string StoryResourceManager::FieldBackgroundAddress(int story_id) {
  const StoryData* story = MasterDataManager::GetStoryData(story_id);
  // The key is the background's name, not the story's id, so stories that name the same background
  // share one address.
  return story ? "StoryFieldBackground_" + story->FieldBackgroundName : "";
}

std::string StoryResourceManager::SymbolObjectAddress(int story_field_id) {
  const StoryFieldData* field = MasterDataManager::GetStoryFieldData(story_field_id);
  return field ? std::string(kSymbolObjectPrefix) + field->SymbolPrefabName : "";
}

std::string StoryResourceManager::MapImageAddress(int story_chapter_id) {
  if (!MasterDataManager::GetStoryChapterData(story_chapter_id)) return {};
  return std::string(kMapImagePrefix) + std::to_string(story_chapter_id);
}

}  // namespace hexwatch
