// What the character list scene hands back, and how it sounds. The list itself is played in tests/play/characters.play.
#include "scenes/characters/list/character_list_scene.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/user_data_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/codec.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/characters/components.h"
#include "scenes/characters/list/ui_character_list.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

// Unit 1 fills the stored party; unit 3011 is the one a test chooses in its place.
constexpr const char* kBundle = R"({"master_units": [
  {"id": 1, "rarity": 3, "battle_params": [{"rank": 1, "levelmax": 40}]},
  {"id": 3011, "rarity": 4, "battle_params": [{"rank": 1, "levelmax": 40}]}]})";

class CharacterListSceneTest : public CommonTest {
 protected:
  CharacterListSceneTest() {
    RegisterCharacterComponents(Shared<ComponentRegistry>());
    for (const char* scene : {"Home", "Party", "CharacterEnhance"}) {
      AddLayout(std::string("scenes/") + scene, fmt::format("{{name: {}, TemplateScene: {{}}}}", scene));
    }
    PutBuilt("AudioFileList");
    Boot();
    ResourceManager::Instance().LoadAudioFileList();
    // Plays looks up its file names through this list, so the load has to be over before a test
    // asks about a sound.
    EXPECT_TRUE(StepUntil([] { return !ConnectManager::IsAssetConnect(); }));
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
    UserDataManager::SetUUID("u1");
    for (const UnitID unit : {UnitID{1}, UnitID{3011}}) UserDataManager::AddCharacterData(unit);
    UserDataManager::UpdatePartyData(1, {UnitID{1}});
    Common().keepData.SelectedPartyID = 1;
    // Going back from the list leads to the party scene, which is where GoingBackSoundsAsCancel
    // expects to arrive.
    Common().keepSceneBackData.character_list_back_scene_name = scene_name::kParty;
  }

  // Returns only once the scene is active and the fade reports on, plus ten steps, so that a test
  // can call actions on it straight away. The reference belongs to the scene manager's scene and
  // must not be used after the test has moved on to another one.
  CharacterListScene& Open(Params params = {}) {
    SceneManager::AddScene(scene_name::kCharacterList, std::move(params));
    EXPECT_TRUE(
        StepUntil([] { return SceneManager::IsActiveScene(scene_name::kCharacterList) && FadeManager::IsOn(); }));
    Step(10);
    return static_cast<CharacterListScene&>(*SceneManager::GetSceneBase(scene_name::kCharacterList));
  }

  // Asking also stops the sound, so that one choice's sound cannot be taken for the next one's. A
  // second question about the same sound therefore answers false unless it was played again in
  // between.
  bool Plays(const char* name) {
    EffectPlayer& effects = Shared<Audio>().Effects();
    const std::string file = ResourceManager::Instance().GetAudioSEFileName(name);
    const bool playing = effects.IsPlaying(file);
    effects.Stop(file);
    return playing;
  }

  static bool IsAt(std::string_view scene) { return SceneManager::GetActiveSceneName() == scene; }
};

// Dropped choices stay silent; a choice that is taken confirms with its sound, and without the party editor open the
// stored party is left alone.
TEST_F(CharacterListSceneTest, ChoicesSoundOnlyWhenTaken) {
  CharacterListScene& scene = Open();
  struct Case {
    UICharacterList::Action action;
    Params params;
  };
  // A missing id, a zero and a negative one: none of them names a unit, so each choice is dropped.
  const Case dropped[] = {{UICharacterList::Action::Reinforcement, {}},
                          {UICharacterList::Action::Reinforcement, {{"id", 0}}},
                          {UICharacterList::Action::PartnerSwap, {{"id", -1}}}};
  for (const Case& c : dropped) {
    scene.ui_character_list->CallAction(c.action, c.params);
    EXPECT_FALSE(Plays("DECIDE")) << static_cast<int>(c.action);
    EXPECT_FALSE(Plays("CANCEL")) << static_cast<int>(c.action);
  }
  Common().keep_character_list_target_character_id = -1;
  scene.ui_character_list->CallAction(UICharacterList::Action::Swap, {{"mode", "normal"}, {"id", 3011}});
  // Asked before any further step, while the sound that the call started is still playing.
  EXPECT_TRUE(Plays("DECIDE"));
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kParty); }));
  // Unit 3011 was chosen, yet party 1 still holds only unit 1, as the constructor stored it.
  EXPECT_EQ(UserDataManager::GetParty(1), std::vector{UnitID{1}});
}

TEST_F(CharacterListSceneTest, GoingBackSoundsAsCancel) {
  CharacterListScene& scene = Open({{"mode", "list"}});
  // Calls the header's action directly, without a click, so the test covers how the scene answers
  // it and not the button.
  scene.ui_header->CallAction(UIHeader::Action::Back);
  EXPECT_TRUE(Plays("CANCEL"));
  EXPECT_FALSE(Plays("DECIDE"));
  ASSERT_TRUE(StepUntil([] { return IsAt(scene_name::kParty); }));
}

}  // namespace
}  // namespace hexwatch
