// What MasterDataManager only hands on, so that scenes reach all master data through one class.
#include "assets/battle_resource_manager.h"
#include "assets/story_resource_manager.h"
#include "data/master/server_masters.h"
#include "data/master_data_manager.h"

namespace hexwatch {
namespace {

EventMaster& Events() { return EventMaster::Instance(); }
StoryResourceManager& Story() { return StoryResourceManager::Instance(); }
BattleResourceManager& Battle() { return BattleResourceManager::Instance(); }

}  // namespace

void MasterDataManager::LoadEventMaster() { Events().ConnectLoadEventMaster(); }
bool MasterDataManager::IsEventLoading() { return Events().IsConnect(); }
void MasterDataManager::ClearEventMaster() { Events().AllClear(); }
const ApiResponseMasterEvent* MasterDataManager::GetEventData(int event_id) { return Events().GetEvent(event_id); }
const std::vector<ApiResponseMasterEvent>& MasterDataManager::GetEventDataArray() { return Events().GetEvents(); }
const std::vector<ApiResponseMasterEventStage>& MasterDataManager::GetEventStageDataArray() {
  return Events().GetEventStages();
}
std::vector<ApiResponseMasterEventExchangeItem> MasterDataManager::GetEventExchangeItemDataArray(int event_id) {
  return Events().GetEventExchangeItems(event_id);
}
void MasterDataManager::LoadEventExchangeTopImage(int event_id) { Events().LoadExchangeTopImage(event_id); }
void MasterDataManager::ReleaseEventExchangeTopImage() { Events().ReleaseExchangeTopImage(); }
std::shared_ptr<Sprite> MasterDataManager::GetEventExchangeTopImage() { return Events().GetExchangeTopImage(); }
void MasterDataManager::LoadEventExchangeTokenIcon(int event_id) { Events().LoadExchangeTokenIcon(event_id); }
void MasterDataManager::ReleaseEventExchangeTokenIcon() { Events().ReleaseExchangeTokenIcon(); }
std::shared_ptr<Sprite> MasterDataManager::GetEventExchangeTokenIcon() { return Events().GetExchangeTokenIcon(); }

void MasterDataManager::LoadStoryCategoryBanner(int story_category_id) {
  Story().LoadCategoryBanner(story_category_id);
}
void MasterDataManager::ReleaseStoryCategoryBanner(int story_category_id) {
  Story().ReleaseCategoryBanner(story_category_id);
}
void MasterDataManager::AllReleaseStoryCategoryBanner() { Story().AllReleaseCategoryBanner(); }
std::shared_ptr<Sprite> MasterDataManager::GetStoryCategoryBanner(int story_category_id) {
  return Story().GetCategoryBanner(story_category_id);
}

void MasterDataManager::LoadStoryBanner(int story_id) { Story().LoadStoryBanner(story_id); }
void MasterDataManager::ReleaseStoryBanner(int story_id) { Story().ReleaseStoryBanner(story_id); }
void MasterDataManager::AllReleaseStoryBanner() { Story().AllReleaseStoryBanner(); }
std::shared_ptr<Sprite> MasterDataManager::GetStoryBanner(int story_id) { return Story().GetStoryBanner(story_id); }

void MasterDataManager::LoadFieldBackground(int story_id) { Story().LoadFieldBackground(story_id); }
void MasterDataManager::ReleaseFieldBackground(int story_id) { Story().ReleaseFieldBackground(story_id); }
void MasterDataManager::AllReleaseFieldBackground() { Story().AllReleaseFieldBackground(); }
std::shared_ptr<Sprite> MasterDataManager::GetFieldBackground(int story_id) {
  return Story().GetFieldBackground(story_id);
}

void MasterDataManager::LoadFieldSymbolObject(int story_field_id) { Story().LoadSymbolObject(story_field_id); }
void MasterDataManager::ReleaseFieldSymbolObject(int story_field_id) { Story().ReleaseSymbolObject(story_field_id); }
void MasterDataManager::AllReleaseFieldSymbolObject() { Story().AllReleaseSymbolObject(); }
std::shared_ptr<Template> MasterDataManager::GetFieldSymbolObject(int story_field_id) {
  return Story().GetSymbolObject(story_field_id);
}

void MasterDataManager::LoadStageMapImage(int story_chapter_id) { Story().LoadMapImage(story_chapter_id); }
void MasterDataManager::ReleaseStageMapImage(int story_chapter_id) { Story().ReleaseMapImage(story_chapter_id); }
void MasterDataManager::AllReleaseStageMapImage() { Story().AllReleaseMapImage(); }
std::shared_ptr<Sprite> MasterDataManager::GetStageMapImage(int story_chapter_id) {
  return Story().GetMapImage(story_chapter_id);
}

void MasterDataManager::AllReleaseBattleResouce() { Battle().AllReleaseData(); }
void MasterDataManager::LoadStageData(const std::string& resource_name) { Battle().LoadStageData(resource_name); }
void MasterDataManager::ReleaseStageData(const std::string& resource_name) { Battle().ReleaseStageData(resource_name); }
void MasterDataManager::AllReleaseStageData() { Battle().AllReleaseStageData(); }
std::shared_ptr<StageData> MasterDataManager::GetStageData(const std::string& resource_name) {
  return Battle().GetStageData(resource_name);
}
void MasterDataManager::LoadVisualMapData() { Battle().LoadVisualMapData(); }
void MasterDataManager::ReleaseVisualMapData() { Battle().ReleaseVisualMapData(); }
std::shared_ptr<VisualMapData> MasterDataManager::GetVisualMapData() { return Battle().GetVisualMapData(); }
void MasterDataManager::LoadVisualMapObject(const std::string& map_name) { Battle().LoadVisualMapObject(map_name); }
void MasterDataManager::ReleaseVisualMapObject(const std::string& map_name) {
  Battle().ReleaseVisualMapObject(map_name);
}
void MasterDataManager::AllReleaseVisualMapObject() { Battle().AllReleaseVisualMapObject(); }
std::shared_ptr<Template> MasterDataManager::GetVisualMapPrefab(const std::string& map_name) {
  return Battle().GetVisualMapPrefab(map_name);
}
void MasterDataManager::LoadHexChip(const std::string& hex_chip_path) { Battle().LoadHexChip(hex_chip_path); }
void MasterDataManager::AllReleaseHexChip() { Battle().AllReleaseHexChip(); }

}  // namespace hexwatch
