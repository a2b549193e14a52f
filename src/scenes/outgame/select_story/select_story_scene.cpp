/*
 * Prepares the story lists and banners, then wires the header, stamina window and story panel
 * together and reveals them. The player's choice lives in Common().keepStoryData, which the story
 * panel reads back while it builds its buttons. Resources are readied in steps across repeated
 * calls of readyScene, and the banners loaded there are released in endScene.
 */
#include "scenes/outgame/select_story/select_story_scene.h"

#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/select_story/ui_select_story.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

using enum SelectStoryScene::ReadyStep;

}  // namespace

void SelectStoryScene::awakeScene() {
  // A reference, so the fallback below is written straight into the kept data. A category that is
  // unknown or has no story banner is replaced by the main story's.
  int& category_id = Common().keepStoryData.story_category_id;
  const StoryCategoryData* category = MasterDataManager::GetStoryCategoryData(category_id);
  if (!category || !category->UseStoryBanner) category_id = MasterConstants::MAIN_STORY_CATEGORY_ID;
}

// Answers true while it runs.
bool SelectStoryScene::UpdateResourceReady() {
  HandOver::KeepStoryData& story_data = Common().keepStoryData;
  // One step runs per call, so at least four calls pass before this answers false. The state then
  // stays at Done, and further calls made while the panels get ready remain harmless repeats.
  switch (resource_ready_state_) {
    case GatherStories:
      story_data.use_category_data_array = MasterDataManager::GetStoryCategoryDataArray();
      story_data.use_story_data_array.clear();
      // Walking the categories on the outside groups the stories by category, in category order.
      // Stories whose category is not in the list are left out.
      for (const StoryCategoryData& category : story_data.use_category_data_array) {
        for (const StoryData& story : MasterDataManager::GetStoryDataArray()) {
          if (story.StoryCategoryID == category.StoryCategoryID) story_data.use_story_data_array.push_back(story);
        }
      }
      resource_ready_state_ = RequestBanners;
      break;
    case RequestBanners:
      // Old banners are released before the new ones are requested; releasing afterwards would
      // drop those just asked for.
      MasterDataManager::AllReleaseStoryCategoryBanner();
      for (const StoryCategoryData& category : story_data.use_category_data_array) {
        MasterDataManager::LoadStoryCategoryBanner(category.StoryCategoryID);
      }
      MasterDataManager::AllReleaseStoryBanner();
      for (const StoryData& story : story_data.use_story_data_array) MasterDataManager::LoadStoryBanner(story.StoryID);
      resource_ready_state_ = AwaitDownloads;
      break;
    case AwaitDownloads:
      if (!ConnectManager::IsAssetConnect()) resource_ready_state_ = Done;
      break;
    case Done:
      ConnectManager::ClearDownloadProgress();
      is_resource_ready_ = false;
      break;
  }
  return is_resource_ready_;
}

bool SelectStoryScene::readyScene() {
  // Panels are not even asked until the resources are done. The story panel's Init relies on this,
  // since it reads the lists and banners gathered above.
  if (UpdateResourceReady() || !ArePanelsReady()) return false;
  ui_header->SetUp({.back = true, .home = true, .counters = true}, {this, &SelectStoryScene::UIHeaderActionListener});
  flow_.Bind(*this, *ui_header, *ui_stamina_recovery, {});
  ui_stamina_recovery->SetUIActionCallListener(flow_.StaminaListener());
  ui_stamina_recovery->Hide();
  // The listener is attached before Init and Show, so no action of the panel can go unheard.
  ui_select_story->SetUIActionCallListener({this, &SelectStoryScene::UISelectStoryActionListener});
  ui_select_story->Init();
  ui_select_story->Show();
  FadeManager::In();
  return true;
}

void SelectStoryScene::updateScene() { flow_.Update(); }

bool SelectStoryScene::endScene() {
  // The banners are kept until the fade manager reports that it is off; only then are they
  // released and the scene allowed to end.
  if (!FadeManager::IsOff()) return false;
  MasterDataManager::AllReleaseStoryBanner();
  MasterDataManager::AllReleaseStoryCategoryBanner();
  return true;
}

bool SelectStoryScene::IsBusy() const { return flow_.IsBusy(); }

void SelectStoryScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  // Input is dropped, not queued, while the stamina or shop flow is busy.
  if (IsBusy() || action.empty()) return;
  if (action == "Back" || action == "Home") {
    FadeToScene(scene_name::kHome);
  } else {
    flow_.OnHeader(action);  // The stamina window and the shop.
  }
}

void SelectStoryScene::startConnectStaminaRecovery(int use_item, int use_count) {
  flow_.startConnectStaminaRecovery(use_item, use_count);
}

void SelectStoryScene::StartShop() { flow_.StartShop(1); }

void SelectStoryScene::UISelectStoryActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  HandOver::KeepStoryData& story_data = Common().keepStoryData;
  if (action == "SelectStory") {
    // Both ids are optional. A tap on a story sends only its own id, so the kept category stays as
    // it is, while a category without a story banner sends both.
    if (params.Has("story_category_id")) story_data.story_category_id = params.GetInt("story_category_id");
    if (params.Has("story_id")) story_data.story_id = params.GetInt("story_id");
    // The field and chapter belong to the story chosen before, so they are reset along with it.
    story_data.story_field_id = 0;
    story_data.story_chapter_id = 0;
    FadeToScene(scene_name::kSelectStage);
  } else if (action == "SelectStoryCategory") {
    if (params.Has("story_category_id")) story_data.story_category_id = params.GetInt("story_category_id");
    // The panel centres its row on this id right after reporting the category. The main story goes
    // to the story last played; other categories get 0.
    story_data.story_id = story_data.story_category_id == MasterConstants::MAIN_STORY_CATEGORY_ID
                              ? UserDataManager::GetLastPlayStageData().main_story_id
                              : 0;
    story_data.story_field_id = 0;
    story_data.story_chapter_id = 0;
  }
}

}  // namespace hexwatch
