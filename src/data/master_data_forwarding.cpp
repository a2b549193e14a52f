// What MasterDataManager only hands on, so that scenes reach all master data through one class.
#include "data/master/master_sources.h"
#include "data/master/server_masters.h"
#include "data/master_data_manager.h"

namespace hexwatch {
namespace {

// Has no null case, unlike Story and Battle below, so the event methods call it without a check.
EventMaster& Events() { return EventMaster::Instance(); }
// None without the asset layer, and then there is nothing to load, release or get.
StoryResources* Story() {
  // The source is read again on each call and nothing is cached, so a source that is set or
  // cleared later counts from the next call. It has to be tested before it is called, because
  // calling a null pointer is undefined.
  auto* const story = MasterSources::Instance().story;
  return story ? &story() : nullptr;
}
// Works as Story does, but with a source of its own: one can be present while the other is not, so
// each group of methods below tests only the one it uses.
BattleResources* Battle() {
  auto* const battle = MasterSources::Instance().battle;
  return battle ? &battle() : nullptr;
}

}  // namespace

// Only starts the request. IsEventLoading passes on whether the connection is still busy.
void MasterDataManager::LoadEventMaster() { Events().ConnectLoadEventMaster(); }
bool MasterDataManager::IsEventLoading() { return Events().IsConnect(); }
// AllRelease calls this too, because the event rows live in EventMaster and resetting the
// manager's own state does not reach them.
void MasterDataManager::ClearEventMaster() { Events().AllClear(); }
const ApiResponseMasterEvent* MasterDataManager::GetEventData(int event_id) { return Events().GetEvent(event_id); }
const std::vector<ApiResponseMasterEvent>& MasterDataManager::GetEventDataArray() { return Events().GetEvents(); }
const std::vector<ApiResponseMasterEventStage>& MasterDataManager::GetEventStageDataArray() {
  return Events().GetEventStages();
}
// Answers by value, unlike the events and the stages above, so the caller owns this list and it
// outlasts a ClearEventMaster.
std::vector<ApiResponseMasterEventExchangeItem> MasterDataManager::GetEventExchangeItemDataArray(int event_id) {
  return Events().GetEventExchangeItems(event_id);
}
// Only the load names an event. The release and the getter take no id, so a caller that changes
// events has to keep track of which event it loaded last.
void MasterDataManager::LoadEventExchangeTopImage(int event_id) { Events().LoadExchangeTopImage(event_id); }
void MasterDataManager::ReleaseEventExchangeTopImage() { Events().ReleaseExchangeTopImage(); }
std::shared_ptr<Sprite> MasterDataManager::GetEventExchangeTopImage() { return Events().GetExchangeTopImage(); }
// The same pattern as the top image: the event id is given at the load alone. The icon has its own
// release, and releasing the top image does not call it.
void MasterDataManager::LoadEventExchangeTokenIcon(int event_id) { Events().LoadExchangeTokenIcon(event_id); }
void MasterDataManager::ReleaseEventExchangeTokenIcon() { Events().ReleaseExchangeTokenIcon(); }
std::shared_ptr<Sprite> MasterDataManager::GetEventExchangeTokenIcon() { return Events().GetExchangeTokenIcon(); }

// Keyed by the story category. Without the asset layer the call does nothing, and the getter below
// then answers an empty pointer, so callers must be ready for a missing picture.
void MasterDataManager::LoadStoryCategoryBanner(int story_category_id) {
  if (auto* held = Story()) held->LoadCategoryBanner(story_category_id);
}
void MasterDataManager::ReleaseStoryCategoryBanner(int story_category_id) {
  if (auto* held = Story()) held->ReleaseCategoryBanner(story_category_id);
}
void MasterDataManager::AllReleaseStoryCategoryBanner() {
  if (auto* held = Story()) held->AllReleaseCategoryBanner();
}
std::shared_ptr<Sprite> MasterDataManager::GetStoryCategoryBanner(int story_category_id) {
  auto* held = Story();
  return held ? held->GetCategoryBanner(story_category_id) : nullptr;
}

// Keyed by the story, not by its category. Each kind of picture has its own load, release and
// getter, and the id given to one kind means nothing to another.
void MasterDataManager::LoadStoryBanner(int story_id) {
  if (auto* held = Story()) held->LoadStoryBanner(story_id);
}
void MasterDataManager::ReleaseStoryBanner(int story_id) {
  if (auto* held = Story()) held->ReleaseStoryBanner(story_id);
}
void MasterDataManager::AllReleaseStoryBanner() {
  if (auto* held = Story()) held->AllReleaseStoryBanner();
}
std::shared_ptr<Sprite> MasterDataManager::GetStoryBanner(int story_id) {
  auto* held = Story();
  return held ? held->GetStoryBanner(story_id) : nullptr;
}

// Takes a story id although it is named after the field; the symbol object below is the one that
// takes a field id.
void MasterDataManager::LoadFieldBackground(int story_id) {
  if (auto* held = Story()) held->LoadFieldBackground(story_id);
}
void MasterDataManager::ReleaseFieldBackground(int story_id) {
  if (auto* held = Story()) held->ReleaseFieldBackground(story_id);
}
void MasterDataManager::AllReleaseFieldBackground() {
  if (auto* held = Story()) held->AllReleaseFieldBackground();
}
std::shared_ptr<Sprite> MasterDataManager::GetFieldBackground(int story_id) {
  auto* held = Story();
  return held ? held->GetFieldBackground(story_id) : nullptr;
}

// Keyed by the story field. The getter answers a Template and not a Sprite, unlike the other story
// resources here.
void MasterDataManager::LoadFieldSymbolObject(int story_field_id) {
  if (auto* held = Story()) held->LoadSymbolObject(story_field_id);
}
void MasterDataManager::ReleaseFieldSymbolObject(int story_field_id) {
  if (auto* held = Story()) held->ReleaseSymbolObject(story_field_id);
}
void MasterDataManager::AllReleaseFieldSymbolObject() {
  if (auto* held = Story()) held->AllReleaseSymbolObject();
}
std::shared_ptr<Template> MasterDataManager::GetFieldSymbolObject(int story_field_id) {
  auto* held = Story();
  return held ? held->GetSymbolObject(story_field_id) : nullptr;
}

// Keyed by the story chapter, the third kind of id among these pictures.
void MasterDataManager::LoadStageMapImage(int story_chapter_id) {
  if (auto* held = Story()) held->LoadMapImage(story_chapter_id);
}
void MasterDataManager::ReleaseStageMapImage(int story_chapter_id) {
  if (auto* held = Story()) held->ReleaseMapImage(story_chapter_id);
}
void MasterDataManager::AllReleaseStageMapImage() {
  if (auto* held = Story()) held->AllReleaseMapImage();
}
std::shared_ptr<Sprite> MasterDataManager::GetStageMapImage(int story_chapter_id) {
  auto* held = Story();
  return held ? held->GetMapImage(story_chapter_id) : nullptr;
}

// AllRelease calls this first and then also the releases for stage data and visual map objects, so
// those two have to bear being called when their data may already be gone.
void MasterDataManager::AllReleaseBattleResouce() {
  if (auto* held = Battle()) held->AllReleaseData();
}
void MasterDataManager::LoadStageData(const std::string& resource_name) {
  if (auto* held = Battle()) held->LoadStageData(resource_name);
}
void MasterDataManager::ReleaseStageData(const std::string& resource_name) {
  if (auto* held = Battle()) held->ReleaseStageData(resource_name);
}
void MasterDataManager::AllReleaseStageData() {
  if (auto* held = Battle()) held->AllReleaseStageData();
}
std::shared_ptr<StageData> MasterDataManager::GetStageData(const std::string& resource_name) {
  auto* held = Battle();
  return held ? held->GetStageData(resource_name) : nullptr;
}
// Takes no name, unlike stage data and map objects, so there is one release and no variant that
// releases all.
void MasterDataManager::LoadVisualMapData() {
  if (auto* held = Battle()) held->LoadVisualMapData();
}
void MasterDataManager::ReleaseVisualMapData() {
  if (auto* held = Battle()) held->ReleaseVisualMapData();
}
std::shared_ptr<VisualMapData> MasterDataManager::GetVisualMapData() {
  auto* held = Battle();
  return held ? held->GetVisualMapData() : nullptr;
}
void MasterDataManager::LoadVisualMapObject(const std::string& map_name) {
  if (auto* held = Battle()) held->LoadVisualMapObject(map_name);
}
void MasterDataManager::ReleaseVisualMapObject(const std::string& map_name) {
  if (auto* held = Battle()) held->ReleaseVisualMapObject(map_name);
}
void MasterDataManager::AllReleaseVisualMapObject() {
  if (auto* held = Battle()) held->AllReleaseVisualMapObject();
}
// Takes the same map name as LoadVisualMapObject; the getter says prefab where the load says
// object.
std::shared_ptr<Template> MasterDataManager::GetVisualMapPrefab(const std::string& map_name) {
  auto* held = Battle();
  return held ? held->GetVisualMapPrefab(map_name) : nullptr;
}
// Chips are loaded one path at a time but released only together through this class, which has no
// getter for them either.
void MasterDataManager::LoadHexChip(const std::string& hex_chip_path) {
  if (auto* held = Battle()) held->LoadHexChip(hex_chip_path);
}
void MasterDataManager::AllReleaseHexChip() {
  if (auto* held = Battle()) held->AllReleaseHexChip();
}

}  // namespace hexwatch
