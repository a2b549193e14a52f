// Which characters the interaction takes up, and what the server's list of extra stills opens. Presents and stills are
// played in tests/play/interact.play.
#include "scenes/story/interact/interact_scene.h"

#include "assets/resource_manager.h"

#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/components.h"
#include "scenes/shared/fav_shared_system.h"
#include "scenes/story/interact/interact_panels.h"
#include "scenes/story/interact/ui_interact_character_select.h"
#include "support/common_test.h"
#include "support/logged_lines.h"

namespace hexwatch {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

// 4007 and 3002 have reactions; 3001 belongs to no group; 5030 names 3002, which is neither owned nor shared.
constexpr const char* kBundle = R"({"master_units": [
  {"id": 3001}, {"id": 3002, "group_id": 3002}, {"id": 4007, "group_id": 4007, "favorite_id": 4007},
  {"id": 5030, "group_id": 3002}]})";

// Boots the common scene with two scenario chapters, the reaction master, three pictures and a
// user who owns 3001, 4007 and 5030. Chapters, sounds and pictures that are not provided are
// logged as errors, and each test has to take those and compare them with the lists below.
class InteractSceneTest : public CommonTest {
 protected:
  InteractSceneTest() {
    RegisterSceneComponents(Shared<ComponentRegistry>());
    AddLayout("scenes/Home", "{name: Home, TemplateScene: {}}");
    for (const char* file : {"Scenario/common", "Scenario/interact", "UQuorinCharacter.asset",
                             "FavReactionMaster.asset", "SSP_3001_1", "SSP_4007_1", "SSP_5030_1"}) {
      PutBuilt(file);
    }
    // A negative number counts from the top, as the 32 bits wrap.
    server.Answer("api/player/u1/unit/exstills",
                  R"({"status": {"status": 200}, "ret": {"unit_exstills": [{"unit_id": 4007, "still_no": -28}]}})");
    // The server's answer is set before the boot, and the masters and the user's characters are
    // filled in after it. Settle lets the reaction master finish loading before the sharing of
    // favour is set up from the masters.
    Boot();
    MasterDataManager::LoadFavReactionMaster();
    Settle();
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
    FavSharedSystem::InitFavShare();
    UserDataManager::SetUUID("u1");
    // 3002 is deliberately not added: 5030 is owned, but the group it names is not.
    for (const UnitID unit : {UnitID{3001}, UnitID{4007}, UnitID{5030}}) UserDataManager::AddCharacterData(unit);
  }

  // Adding the scene only requests it. The root is looked up anew on each step because it may not
  // be there yet, and the scene counts as open only when its folio has reached LOADED.
  InteractScene& Open() {
    SceneManager::AddScene(scene_name::kInteract);
    InteractScene* scene = nullptr;
    EXPECT_TRUE(StepUntil([&] {
      GameObject* root = FindShown("Interact");
      scene = root ? root->GetComponent<InteractScene>() : nullptr;
      return scene && scene->FolioMode() == InteractScene::FOLIO_MODE::LOADED;
    }));
    return *scene;
  }

  // What opening the scene logs of the chapters that this test leaves out.
  static auto ChaptersLeftOut() {
    return std::vector<testing::Matcher<const std::string&>>{
        HasSubstr("the scenario chapter Scenario/prologue could not be loaded"),
        HasSubstr("the scenario chapter Scenario/tutorial could not be loaded"),
        HasSubstr("the scenario chapter Scenario/main could not be loaded")};
  }
  // What the interaction logs as it starts, with no list of sounds and not the pictures of its chapter.
  static auto SoundAndPictureLeftOut() {
    return std::vector<testing::Matcher<const std::string&>>{
        HasSubstr("failed: name [DECIDE] not match"),
        HasSubstr("the scenario's picture Texture/Character/fu_1 could not be loaded")};
  }
};

TEST_F(InteractSceneTest, AGroupWithoutReactionsOrNeitherOwnedNorSharedIsRefused) {
  InteractScene& scene = Open();
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(ChaptersLeftOut()));
  // 3001 has no group_id in the bundle, so it comes with group 0. 5030 comes with 3002, which has
  // reactions and is refused only for its ownership.
  const struct { UnitID character, group; } refused[] = {{UnitID{3001}, UnitID{0}}, {UnitID{5030}, UnitID{3002}}};
  for (const auto& [character, group] : refused) {
    scene.SelectIntractCharacter(character, group);
    // A few steps pass before the mode is read, so that a change that takes effect later would be
    // seen too.
    Step(3);
    EXPECT_EQ(scene.MainMode(), InteractScene::MAIN_MODE::SELECT) << static_cast<int>(group);
  }
  // The size together with the superset demands exactly these two errors, in either order. The
  // errors of opening the scene were taken above and do not count here.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(2),
                                           IsSupersetOf({HasSubstr("the group 0 has no reactions"),
                                                         HasSubstr("the group 3002 is neither owned nor shared")})));

  // Selecting a character that is accepted also shows that the refusals before it left the scene
  // usable.
  scene.SelectIntractCharacter(UnitID{4007}, UnitID{4007});
  EXPECT_TRUE(StepUntil([&] { return scene.MainMode() == InteractScene::MAIN_MODE::INTERACT; }));
  // The server's -28 wraps to 4 in 32 bits, as -28 + 32 = 4, so still 4 is open and its neighbour
  // 5 is not.
  EXPECT_TRUE(scene.isStillExist(4));
  EXPECT_FALSE(scene.isStillExist(5));
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(SoundAndPictureLeftOut()));
}

TEST_F(InteractSceneTest, TheSceneWritesItsLinesAtTheirLevels) {
  // Created before the scene opens, so that the lines written while opening are captured as well.
  LoggedLines log;
  InteractScene& scene = Open();
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(ChaptersLeftOut()));
  // Asked before a character has been selected, when there is no data to look a still up in.
  scene.isStillExist(0);
  scene.mUIInteract->CallAction("Panel_Nowhere");
  scene.SelectIntractCharacter(UnitID{4007}, UnitID{4007});
  EXPECT_TRUE(StepUntil([&] { return scene.MainMode() == InteractScene::MAIN_MODE::INTERACT; }));
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(SoundAndPictureLeftOut()));

  const std::pair<LogLevel, std::string_view> lines[] = {
      {LogLevel::Info, "4007:    -28"},
      {LogLevel::Info, "No Character Data"},
      {LogLevel::Info, "cannot get panelID"},
      {LogLevel::Info, "スチル４はアンロックされている"},
  };
  // Taken once, since every expected line is searched for in the same list.
  const std::vector<LoggedLine> logged = log.Take();
  for (const auto& [level, text] : lines) {
    EXPECT_THAT(logged, testing::Contains(LineAt(level, std::string(text)))) << text;
    // The same text at another level would fail here, even if it were also logged at the right
    // one.
    EXPECT_THAT(logged, testing::Not(testing::Contains(LineAt(testing::Ne(level), std::string(text))))) << text;
  }
}

// Pictures already held answer at once: one request a step, and the list is done in the step of the last request.
TEST_F(InteractSceneTest, TheListIsLoadedInTheStepOfItsLastPictureRequest) {
  // These are the pictures that the rows will ask for. Settle waits until they are held, so that
  // loading time does not enter into the count of steps below.
  for (const int unit : {3001, 4007, 5030}) ResourceManager::Instance().LoadSSP(UnitID{unit}, 1, {});
  Settle();
  auto& list = Place<UIInteractCharacterSelect>(R"(
name: List
UIInteractCharacterSelect: {row_template: interact/character_row, mTrfContent: Content}
children: [{name: Content}]
)");
  // With three characters and one request a step, the list is done after two steps, so the first
  // request already belongs to this call.
  list.SetCharacterPanels({UnitID{3001}, UnitID{4007}, UnitID{5030}}, {1, 1, 1}, {0, 0, 0});
  // No scene to tell of a tap here.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(
                                "UIInteractCharacterSelect: mObjInteractScene: a required reference is not bound")));
  Step();
  // An early finish is as wrong as a late one, hence the check one step before the end.
  EXPECT_FALSE(list.IsFinishedSetCharacterPanels());
  Step();
  EXPECT_TRUE(list.IsFinishedSetCharacterPanels());
  EXPECT_EQ(list.Rows().size(), 3U);
}

TEST_F(InteractSceneTest, APresentNoneOfWhichIsHeldIsGreyWithARedCountAndCannotBeTapped) {
  // The item is not in this test's masters, which the panel takes quietly.
  auto& present = Place<FavPresentPanel>("{use: interact/present, item: 30000}");
  const Color white{1, 1, 1, 1};
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  const Color red{1, 0, 0, 1};
  // Zero comes first, so that the pass with 3 also shows the colours returning to white and the
  // button becoming tappable again.
  for (const int held : {0, 3}) {
    present.SetItemNum(held);
    const Color tint = held ? white : grey;
    EXPECT_EQ(present.mImgImage->GetColor(), tint) << held;
    EXPECT_EQ(present.mImgFavLabel->GetColor(), tint) << held;
    EXPECT_EQ(present.mTmpFavText->GetColor(), tint) << held;
    // The count is the one part that turns red rather than grey when nothing is held.
    EXPECT_EQ(present.mTmpValue->GetColor(), held ? white : red) << held;
    EXPECT_EQ(present.mTmpValue->Text(), std::to_string(held));
    EXPECT_EQ(present.mBtnPanel->IsInteractable(), held != 0);
  }
}

}  // namespace
}  // namespace hexwatch
