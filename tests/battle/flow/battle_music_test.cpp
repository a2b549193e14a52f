#include "assets/resource_manager.h"
#include "battle/components.h"
#include "battle/flow/battle_scene.h"
#include "engine/audio/audio.h"
#include "framework/scene/scene_manager.h"
#include "support/common_test.h"
#include "support/tones.h"

namespace hexwatch {
namespace {

// The battle scene alone: it stays set up, and only its music is played with.
class BattleMusicTest : public CommonTest {
 protected:
  BattleMusicTest() {
    RegisterBattleComponents(Shared<ComponentRegistry>());
    AddLayout("scenes/Battle", "{name: Battle, SetupManager: {}, UpdateManager: {}, BattleScene: {}}");
    server.Put("AudioFileList", R"({"bgm_file_dic": {"WIN": "win", "HOME": "home"}})");
    server.Put("win", ToneFile(440, 5));
    server.Put("home", ToneFile(880, 5));
    Boot();
    ResourceManager::Instance().LoadAudioFileList();
    Settle();
    SceneManager::AddScene(scene_name::kBattle);
    EXPECT_TRUE(StepUntil([] { return BattleScene::instance() != nullptr; }));
  }

  static bool Plays(std::string_view address) { return Shared<Audio>().Music().IsPlaying(address); }

  // Whether the scene waits for the track to start.
  bool Switch(const std::string& name) {
    BattleScene::instance()->PlayPlayBGM(name, false);
    return BattleScene::instance()->IsMusicSwitching();
  }
  void AwaitSwitch() {
    ASSERT_TRUE(StepUntil([] { return !BattleScene::instance()->IsMusicSwitching(); }));
  }
};

TEST_F(BattleMusicTest, TheSceneWaitsForATrackToStartUnlessNoneWillStart) {
  EXPECT_TRUE(Switch("WIN"));  // loads it first
  AwaitSwitch();
  ASSERT_TRUE(Plays("win"));

  EXPECT_FALSE(Switch("WIN"));       // already playing
  EXPECT_FALSE(Switch("UNLISTED"));  // no such track
  EXPECT_TRUE(Switch("HOME"));
  AwaitSwitch();
  EXPECT_TRUE(Switch("WIN"));  // loaded already, and the switch takes its fade
  AwaitSwitch();
  EXPECT_TRUE(Plays("win"));
}

}  // namespace
}  // namespace hexwatch
