// Where the party scene leaves to, and what it leaves behind. The sortie itself is played in tests/play/party.play.
#include "scenes/characters/party/party_scene.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/user_data_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/codec.h"
#include "engine/io/catalog.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/characters/components.h"
#include "scenes/characters/party/ui_party.h"
#include "scenes/characters/party/ui_support_select.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

constexpr const char* kBundle = R"({"master_units": [
  {"id": 1, "rarity": 3, "battle_params": [{"rank": 1, "levelmax": 40}]},
  {"id": 3011, "rarity": 4, "battle_params": [{"rank": 1, "levelmax": 40}]}]})";

// Fixture that opens the party scene, with the scenes it may leave to reduced to bare layouts and
// the server's answers set up here. A derived fixture passes its extra files to the constructor,
// because its own body runs only after Boot.
class PartySceneTest : public CommonTest {
 protected:
  // The files go into the catalogue before the game boots.
  explicit PartySceneTest(const std::vector<std::string>& files = {}) {
    RegisterCharacterComponents(Shared<ComponentRegistry>());
    for (const char* scene : {"SelectStage", "Home", "CharacterList"}) {
      // Doubled braces come out single, so Home becomes {name: Home, TemplateScene: {}}.
      AddLayout(std::string("scenes/") + scene, fmt::format("{{name: {}, TemplateScene: {{}}}}", scene));
    }
    PutBuilt("SSP_1_1");
    PutBuilt("SSP_3011_1");
    PutBuilt("AudioFileList");
    for (const std::string& file : files) PutBuilt(file);
    Boot();
    ResourceManager::Instance().LoadAudioFileList();
    // EXPECT and not ASSERT, because a failing ASSERT returns from its function, which googletest
    // cannot do in a constructor.
    EXPECT_TRUE(StepUntil([] { return !ConnectManager::IsAssetConnect(); }));
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
    UserDataManager::SetUUID("u1");
    for (const UnitID unit : {UnitID{1}, UnitID{3011}}) UserDataManager::AddCharacterData(unit);
    // Party numbers count from 1. Each party starts with unit 1, because a single empty party is
    // enough to keep Back from leaving the scene.
    for (int party_no = 1; party_no <= HandOver::kPartyCount; ++party_no) {
      UserDataManager::UpdatePartyData(party_no, {UnitID{1}});
      UserDataManager::UpdatePartyName(party_no, "");
    }
    UserDataManager::UpdatePartyData(2, {UnitID{1}, UnitID{3011}, UnitID{5011}});  // The last is not owned.
    const std::string now = std::to_string(ToUnixMilliseconds(WallClock::UtcNow()));
    server.Answer("api/player/u1/party", R"({"status": {"status": 200, "servertime": )" + now + "}}");
    Common().keepData.SelectedChapterData = StoryChapterData{.StoryChapterID = 1001001};
    Common().keepSceneBackData.party_scene_back_scene_name = scene_name::kSelectStage;
  }

  void Open() {
    SceneManager::AddScene(scene_name::kParty);
    ASSERT_TRUE(StepUntil([] { return SceneManager::IsActiveScene(scene_name::kParty) && FadeManager::IsOn(); }));
    Step(10);
  }

  static bool IsAt(std::string_view scene) { return SceneManager::GetActiveSceneName() == scene; }
};

TEST_F(PartySceneTest, BackSendsTheEditsAndReturnsToTheStageSelection) {
  Open();
  EXPECT_EQ(Common().keepData.SelectedPartyID, 1);
  ASSERT_TRUE(Common().EditPartyList);
  // Index 1 is party 2. Unit 5011 was stored in it but is missing from the editing copy, as the
  // player does not own it.
  EXPECT_EQ((*Common().EditPartyList)[1], (std::vector{UnitID{1}, UnitID{3011}}));

  Click("Party02UnSelectButton");
  EXPECT_EQ(Common().keepData.SelectedPartyID, 2);
  // Deleting leaves the first member, unit 1, so the party does not become empty and Back is not
  // refused.
  Click("DeleteButton");
  EXPECT_EQ((*Common().EditPartyList)[1], std::vector{UnitID{1}});
  Common().keepSupporterResponse.emplace();
  Click("Header/BackButton");
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kSelectStage); }));
  EXPECT_EQ(UserDataManager::GetParty(2), std::vector{UnitID{1}});
  EXPECT_FALSE(Common().EditPartyList);
  EXPECT_FALSE(Common().keepSupporterResponse);
  // Leaving sends a single request, not one for each party.
  EXPECT_EQ(server.RequestBodies().size(), 1u);
}

TEST_F(PartySceneTest, AMemberOpensTheCharacterListAndTheEditsWait) {
  Open();
  Click("Party02UnSelectButton");
  // The second member of party 2 is unit 3011, so both kept ids become 3011. Unlike Back, this way
  // out keeps the editing copy and sends nothing.
  Click("Member02/CharaFrameButton");
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kCharacterList); }));
  const SceneBase& list = *SceneManager::GetSceneBase(scene_name::kCharacterList);
  EXPECT_EQ(list.recv_param, (Params{{"mode", "normal"}, {"EditParty", "true"}}));
  EXPECT_EQ(Common().keepSceneBackData.character_list_back_scene_name, scene_name::kParty);
  EXPECT_EQ(Common().keep_character_list_target_character_id, 3011);
  EXPECT_EQ(Common().keep_character_list_select_character_id, 3011);
  EXPECT_TRUE(Common().EditPartyList);
  EXPECT_TRUE(server.RequestBodies().empty());
}

TEST_F(PartySceneTest, AnEmptyPartyKeepsThePlayerHere) {
  Open();
  (*Common().EditPartyList)[3].clear();
  // The party just emptied is the fourth, while the first is the one on show, so the check has to
  // look at parties out of view as well.
  Click("Header/BackButton");
  EXPECT_THAT(TextOf("Dialog/InfoText"), testing::HasSubstr("empty"));
  Click("PositiveButton");
  ASSERT_TRUE(StepUntil([] { return !FindShown("Dialog/InfoText"); }));
  EXPECT_TRUE(IsAt(scene_name::kParty));
  EXPECT_TRUE(FadeManager::IsOn());
  Click("AllFormationButton");  // The character list may fill it.
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kCharacterList); }));
  EXPECT_EQ(SceneManager::GetSceneBase(scene_name::kCharacterList)->recv_param.Get("mode"), "select");
}

TEST_F(PartySceneTest, APartyChangeThatTheBusySceneDropsLeavesThePanelOnItsParty) {
  Open();
  UIParty& panel = *FindShown("PartyPanel")->GetComponent<UIParty>();
  // No frame is stepped from here to the end, so the request is still under way when the change is
  // reported.
  ConnectManager::ConnectUpdateParty();  // Anything that keeps the queue busy.
  ASSERT_TRUE(ConnectManager::IsApiConnecting());
  panel.SelectParty(1);  // As the tab does before it reports.
  panel.CallAction(UIParty::Action::ChangeParty);
  EXPECT_EQ(Common().keepData.SelectedPartyID, 1);
  EXPECT_EQ(panel.GetSelectPartyNo(), 1);
  // Party 2 has unit 3011 in this place and party 1 has nobody, so the 0 shows that the tiles went
  // back along with the number.
  EXPECT_EQ(panel.ui_character_frames[1]->GetUnitId(), 0);
}

TEST_F(PartySceneTest, AGuestPartyCannotBeEdited) {
  // Set before the scene opens, because the scene takes up the guest party as it starts.
  Common().keepGuestPartyData = GuestPartyData{.unit_data_array = {{.unit_id = 3011, .lv = 5}}};
  Open();
  EXPECT_TRUE(FindShown("SupportLock"));
  Click("Member01/CharaFrameButton");
  // There is no event to wait for when nothing should happen, so thirty frames give a wrong change
  // of scene time to show.
  Step(30);
  EXPECT_TRUE(IsAt(scene_name::kParty));
  EXPECT_EQ(Common().keep_character_list_target_character_id, 0);
}

TEST_F(PartySceneTest, ASecondLookAtASupporterWhileTheFirstLoadsIsIgnoredSilently) {
  Open();
  auto& scene = static_cast<PartyScene&>(*SceneManager::GetSceneBase(scene_name::kParty));
  EffectPlayer& effects = Shared<Audio>().Effects();
  const std::string decide = ResourceManager::Instance().GetAudioSEFileName("DECIDE");
  scene.ui_support_select->CallAction(UISupportSelect::Action::Detail, {{"SupporterUUID", "friend"}});
  EXPECT_TRUE(scene.isLoadSupporterFullImage());
  EXPECT_TRUE(effects.IsPlaying(decide));
  // Stopped by hand so that the last check means something: a second request that was accepted
  // would start the sound again. No frame passes between the two calls, so the first picture is
  // still loading.
  effects.Stop(decide);
  scene.ui_support_select->CallAction(UISupportSelect::Action::Detail, {{"SupporterUUID", "friend"}});
  EXPECT_FALSE(effects.IsPlaying(decide));
}

// Fixture for leaving to the battle. It adds what a sortie needs beyond the base: the stage's
// files, layouts for Battle and Folio, and an answer to the quest start.
class SortieTest : public PartySceneTest {
 protected:
  // StageFiles has to be static, since its result is an argument of the base constructor and is
  // needed before this object's own part exists.
  SortieTest() : PartySceneTest(StageFiles()) {
    for (const char* scene : {"Battle", "Folio"}) {
      AddLayout(std::string("scenes/") + scene, fmt::format("{{name: {}, TemplateScene: {{}}}}", scene));
    }
    const std::string now = std::to_string(ToUnixMilliseconds(WallClock::UtcNow()));
    server.Answer("api/player/u1/quest/start",
                  R"({"status": {"status": 200, "servertime": )" + now + R"(}, "ret": {"quest": []}})");
    // The stage files listed in StageFiles end in this text, so the chapter points at the stage
    // that is in the catalogue.
    Common().keepData.SelectedChapterData->ResourceLinkString = "00_10_01";
    Common().keepScenarioLabel = "before_the_gate";
  }

  // The first stage, its forest scenery and the forest's hex chips.
  static std::vector<std::string> StageFiles() {
    std::vector<std::string> files{
        "BattleEventScriptData",         "BattleData_Stage_00_10_01",         "BattleData_Map_00_10_01",
        "BattleData_EnemyWave_00_10_01", "BattleData_VisualSetting_00_10_01", "VisualMap_Forest_00_10_01"};
    const Path folder = ContentFolder() / "catalogue";
    const auto catalog = FromJsonText<Catalog>(ReadFile(folder / kCatalogFileName).value_or(""));
    for (const CatalogEntry& entry : catalog->entries) {
      if (entry.address.find("/Forest/") != std::string::npos) files.push_back(entry.address);
    }
    return files;
  }

  void Sortie() {
    Open();
    Click("SortieButton");
  }
};

TEST_F(SortieTest, AnUnclearedStageWithAScenarioPlaysItFirst) {
  Sortie();
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kFolio); }));
  EXPECT_EQ(SceneManager::GetSceneBase(scene_name::kFolio)->recv_param, (Params{{"next_scene_name", "Battle"}}));
  ASSERT_TRUE(Common().keepData.SelectedStageData);
  EXPECT_EQ(UserDataManager::GetLastPlayStageData().chapter_id, 1001001);
}

TEST_F(SortieTest, AClearedStageGoesStraightToTheBattle) {
  // This is the chapter id that the base fixture selects. The scenario label is still set, so it
  // is the cleared status that skips the scenario.
  UserDataManager::UpdateStageStatus(1001001, UserStoryData::StageStatus::STAR1);
  Sortie();
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kBattle); }));
  EXPECT_FALSE(Common().keepSupporterResponse);
}

TEST_F(SortieTest, AFourStarTryLoadsItsOwnStage) {
  StoryChapterData& chapter = *Common().keepData.SelectedChapterData;
  // The exchange moves 00_10_01 to the four-star link and leaves in the normal link a name for
  // which the fixture adds no files. Stage data can therefore load here only through the four-star
  // link.
  chapter.Star4ResourceLinkString = std::exchange(chapter.ResourceLinkString, "the_normal_stage");
  Common().keepData.Is4StarChallenge = true;
  // The stage is not cleared in this test, so a label left in place would send the sortie to Folio
  // first.
  Common().keepScenarioLabel.clear();
  Sortie();
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kBattle); }));
  EXPECT_TRUE(Common().keepData.SelectedStageData);
}

}  // namespace
}  // namespace hexwatch
