// What the stage selection hands over and when it keeps still. The road through it is played in
// tests/play/new_player.play.
#include "scenes/outgame/select_stage/select_stage_scene.h"

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/components.h"
#include "scenes/outgame/select_stage/ui_chapter_list.h"
#include "scenes/shared/ui_stamina_recovery.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Stage = UserStoryData::StageStatus;

// Field 1 holds two battles: 11 with a guest party, 12 without.
class SelectStageSceneTest : public CommonTest {
 protected:
  // Sets up two won chapters that differ only in their ids and in the guest party, so a difference
  // in outcome between them comes from that party. The files are put on the server before the
  // loads ask for them, and Settle runs before a test reads the tables.
  SelectStageSceneTest() {
    RegisterSceneComponents(Shared<ComponentRegistry>());
    // A sortie ends in this scene. The test waits only for its name to become the active one, so a
    // bare layout is enough.
    AddLayout("scenes/Party", "{name: Party, TemplateScene: {}}");
    PutBuilt("UserExpStaminaMaster.asset");
    PutBuilt("AudioFileList");
    server.Put("StoryCategoryMaster.asset",
               R"({"story_category_data_list": [{"StoryCategoryID": 1, "UseStoryBanner": true}]})");
    server.Put("StoryMaster.asset", R"({"story_data_list": [{"StoryCategoryID": 1, "StoryID": 100}]})");
    server.Put("StoryFieldMaster.asset", R"({"field_data_list": [{"StoryID": 100, "StoryFieldID": 1}]})");
    server.Put("StoryChapterMaster.asset", R"({"story_chapter_data_list": [
        {"StoryCategoryID": 1, "StoryID": 100, "StoryFieldID": 1, "StoryChapterID": 11, "ResourceLinkString": "a",
         "GuestPartyID": 7},
        {"StoryCategoryID": 1, "StoryID": 100, "StoryFieldID": 1, "StoryChapterID": 12, "ResourceLinkString": "a"}]})");
    // The key 7 is the GuestPartyID of chapter 11.
    server.Put("GuestPartyMaster.asset", R"({"data_list": {"7": {"guest_party_id": 7}}})");
    Boot();
    ResourceManager::Instance().LoadAudioFileList();
    MasterDataManager::LoadStoryCategoryMaster();
    MasterDataManager::LoadStoryMaster();
    MasterDataManager::LoadStoryFieldMaster();
    MasterDataManager::LoadStoryChapterMaster();
    MasterDataManager::LoadGuestPartyMaster();
    Settle();
    for (const int chapter : {11, 12}) UserDataManager::UpdateStageStatus(chapter, Stage::STAR1);
    UserDataManager::SetStamina(50);
    // Open passes no story along, so the choice is left here beforehand, with ids that match the
    // rows above.
    Common().keepStoryData.story_id = 100;
    Common().keepStoryData.story_category_id = 1;
  }

  // Waits until the scene is readied and the fade manager reports on. A timeout fails the test
  // without stopping it, and the result is null if the scene is missing or of another type, so
  // callers assert it before use.
  SelectStageScene* Open() {
    // The second pass of the guest party test starts in the party scene where the first one ended,
    // and replaces it.
    if (SceneManager::ContainsScene(scene_name::kParty)) {
      SceneManager::ChangeScene(scene_name::kParty, scene_name::kSelectStage);
    } else {
      SceneManager::AddScene(scene_name::kSelectStage);
    }
    EXPECT_TRUE(StepUntil([] {
      const SceneBase* scene = SceneManager::GetSceneBase(scene_name::kSelectStage);
      return scene && scene->IsReadied() && FadeManager::IsOn();
    }));
    return dynamic_cast<SelectStageScene*>(SceneManager::GetSceneBase(scene_name::kSelectStage));
  }
};

TEST_F(SelectStageSceneTest, AGuestPartyGoesIntoBattleWithoutAnEarlierSupporter) {
  struct Case {
    int chapter;
    bool guests;
    bool supporter_kept;
  };
  for (const Case c : {Case{11, true, false}, Case{12, false, true}}) {
    SCOPED_TRACE(c.chapter);
    // Filled anew in each pass: chapter 11 should leave it empty, and without a refill chapter 12
    // would have no supporter to keep.
    Common().keepSelectSupporter.emplace();
    SelectStageScene* opened = Open();
    ASSERT_TRUE(opened) << SceneManager::GetActiveSceneName();
    SelectStageScene& scene = *opened;
    scene.ui_chapter_list->CallAction(UIChapterList::Action::SelectChapter, {{"ChapterID", c.chapter}});
    ASSERT_TRUE(StepUntil([&] { return !scene.IsLoadMapImage(); }));
    // Sortie names no chapter, so it depends on the selection made above.
    scene.ui_chapter_list->CallAction(UIChapterList::Action::Sortie, {{"STAR4", "false"}});
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveSceneName() == scene_name::kParty; }));
    EXPECT_EQ(Common().keepGuestPartyData.has_value(), c.guests);
    EXPECT_EQ(Common().keepSelectSupporter.has_value(), c.supporter_kept);
  }
}

// The stamina window sits over the map, but a chapter's map picture that is still loading holds it too.
TEST_F(SelectStageSceneTest, TheStaminaWindowWaitsWhileAMapPictureLoads) {
  SelectStageScene* opened = Open();
  ASSERT_TRUE(opened);
  SelectStageScene& scene = *opened;
  scene.ui_chapter_list->CallAction(UIChapterList::Action::SelectChapter, {{"ChapterID", 12}});
  // Checked without a step in between, in which the picture could finish loading. If nothing were
  // loading, the refusal below would prove nothing.
  ASSERT_TRUE(scene.IsLoadMapImage());
  scene.ui_stamina_recovery->CallAction(UIStaminaRecovery::Action::OK, {{"UseItemID", 1}, {"UseNum", 1}});
  EXPECT_FALSE(scene.IsConnectStaminaRecovery());
  EXPECT_FALSE(ConnectManager::IsApiConnecting());

  ASSERT_TRUE(StepUntil([&] { return !scene.IsLoadMapImage(); }));
  // The same call with the same parameters now goes through, which shows that the loading held the
  // first one.
  scene.ui_stamina_recovery->CallAction(UIStaminaRecovery::Action::OK, {{"UseItemID", 1}, {"UseNum", 1}});
  EXPECT_TRUE(scene.IsConnectStaminaRecovery());
}

}  // namespace
}  // namespace hexwatch
