/*
 * Runs scenes through their whole life, from the request through loading, readiness and updates to
 * their end, together with the fade, the music and the fatal error that act on them. Layouts
 * defined by the fixture hold a probe scene, which writes its hooks into a shared diary; the tests
 * compare the diary with the expected order. Requests wait in the scene manager's queue and are
 * worked off in steps, so most tests ask for something and then step until it shows. A scene that
 * was requested already counts as active by name before it is loaded.
 */
#include "assets/resource_manager.h"
#include "engine/audio/audio.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "support/common_test.h"
#include "support/tones.h"

namespace hexwatch {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A type of its own, so that Shared<Diary>() is not mixed up with another shared list of strings.
// It lives outside the scenes, because the entry of a scene's destruction must outlast the scene.
struct Diary : std::vector<std::string> {};

// Notes its hooks, and ends only behind a closed fade if it `fades`.
class ProbeScene : public SceneBase {
 public:
  // These three can be set from a layout through FIELDS, and a test can also change them on the
  // loaded scene.
  std::string music;
  bool fades = false;
  bool ready = true;
  FIELDS(music, fades, ready)

  int updates = 0;

 private:
  void Note(std::string_view what) { Shared<Diary>().push_back(fmt::format("{} {}", GetName(), what)); }
  std::string getBgmName() override { return music; }
  void awakeScene() override { Note("awake"); }
  void startScene() override { Note("start"); }
  bool readyScene() override {
    // Returns before the note, so a scene that is kept waiting writes no "ready" entry, however
    // often it is asked.
    if (!ready) return false;
    Note(fmt::format("ready from '{}' with '{}'", before_change_scene_name, recv_param.Get("mode")));
    if (fades) FadeManager::In();
    return true;
  }
  void updateScene() override { ++updates; }
  // With `fades` the scene refuses to end until the fade is fully closed. Nothing here closes it,
  // so the test has to call FadeManager::Out().
  bool endScene() override { return !fades || FadeManager::IsOff(); }
  void destroyScene() override { Note("destroy"); }
};

class SceneTest : public CommonTest {
 protected:
  SceneTest() {
    Shared<ComponentRegistry>().Add<ProbeScene>();
    Define("A");
    Define("B");
  }

  // Doubled braces are literal ones for fmt. Define("Fading", "fades: true") gives {name: Fading,
  // ProbeScene: {fades: true}}, and without fields the braces stay empty.
  static void Define(std::string_view name, std::string_view fields = "") {
    AddLayout(fmt::format("scenes/{}", name), fmt::format("{{name: {}, ProbeScene: {{{}}}}}", name, fields));
  }
  // The scene must be loaded and hold a ProbeScene: the result is dereferenced and cast without a
  // check.
  static ProbeScene& Probe(std::string_view name) {
    return static_cast<ProbeScene&>(*SceneManager::GetSceneBase(name));
  }

  // A failed ASSERT_TRUE leaves this helper and not the test that called it, so the name is added
  // to the message to tell which wait failed.
  void AwaitActive(std::string_view name) {
    ASSERT_TRUE(StepUntil([&] { return SceneManager::GetActiveSceneName() == name; })) << name;
  }
  // Waits until neither the scene nor a request for it is left, as a pending request also makes
  // IsActiveScene() true.
  void AwaitGone(std::string_view name) {
    ASSERT_TRUE(StepUntil([&] { return !SceneManager::IsActiveScene(name); })) << name;
  }
  void Open(const std::string& name) {
    SceneManager::AddScene(name);
    AwaitActive(name);
  }

  Diary& diary = Shared<Diary>();
};

TEST_F(SceneTest, TheGameStartsIntoItsFirstSceneBehindAClosedFade) {
  Shared<LaunchOptions>().token = "launch token";
  BootInto("A");
  EXPECT_EQ(Common().TolvarToken(), "launch token");
  EXPECT_TRUE(FadeManager::IsOff());
  AwaitActive("A");
  EXPECT_THAT(diary, ElementsAre("A awake", "A start", "A ready from '' with ''"));
  // The shared overlays exist from the boot on and must start hidden.
  for (const char* hidden : {"DialogRoot", "Connecting", "Loading", "Progress"})
    EXPECT_FALSE(FindShown(hidden)) << hidden;
}

TEST_F(SceneTest, AChangeEndsTheOldSceneBeforeTheNewOneLoads) {
  Define("Fading", "fades: true");
  Define("Slow", "ready: false");
  Boot();
  Open("Fading");
  Step(3);
  // Drops the entries of the opening, so that the diary at the end holds the change alone.
  diary.clear();

  SceneManager::ChangeScene("Fading", "Slow", {{"mode", "list"}});
  // Read straight after the request: the old scene gets no more updates from here on, although it
  // is still loaded.
  const int updates = Probe("Fading").updates;
  Step(30);
  EXPECT_EQ(Probe("Fading").updates, updates);
  // Slow counts as active because it was requested, but it is not loaded while Fading waits for
  // the fade.
  EXPECT_TRUE(SceneManager::IsActiveScene("Slow"));
  EXPECT_FALSE(SceneManager::ContainsScene("Slow"));

  FadeManager::Out();
  ASSERT_TRUE(StepUntil([] { return SceneManager::ContainsScene("Slow"); }));
  EXPECT_FALSE(SceneManager::ContainsScene("Fading"));
  Step(10);
  // Slow is loaded but not ready, so the common scene is still the active one.
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Common");

  Probe("Slow").ready = true;
  AwaitActive("Slow");
  EXPECT_THAT(diary, ElementsAre("Fading destroy", "Slow awake", "Slow start", "Slow ready from 'Fading' with 'list'"));
}

TEST_F(SceneTest, FinishedRequestsLeaveTheQueueOneAStep) {
  Boot();
  // Neither scene is loaded, so both requests have nothing to wait for. Even so, one step takes
  // just one of them off the queue, and B's is left for the second step.
  SceneManager::EndScene("A");
  SceneManager::EndScene("B");
  Step();
  EXPECT_FALSE(SceneManager::IsActiveScene("A"));
  EXPECT_TRUE(SceneManager::IsActiveScene("B"));
  Step();
  EXPECT_FALSE(SceneManager::IsActiveScene("B"));
}

// The probe is not used here: the template scene has to pass through readiness and ending by
// itself.
TEST_F(SceneTest, ATemplateSceneWithASystemManagerIsReadyAtOnceAndEndsAtOnce) {
  AddLayout("scenes/Plain", "{name: Plain, TemplateScene: {}, children: [{name: System, SystemManager: {}}]}");
  Boot();
  Open("Plain");
  EXPECT_TRUE(World::Instance().Find("System")->GetComponent<SystemManager>());
  SceneManager::EndScene("Plain");
  AwaitGone("Plain");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneTest, OddRequestsDoNotJamTheQueue) {
  Define("Never", "ready: false");
  Boot();
  // There is no old scene to end, and the new one opens all the same.
  SceneManager::ChangeScene("NotLoaded", "A");
  AwaitActive("A");

  SceneManager::ChangeScene("A", "Missing");
  SceneManager::AddScene("Missing");
  // Checked without a step: a missing layout is reported at the request itself, once for each
  // call, and the old scene is not told to end.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing"), HasSubstr("Missing")));
  EXPECT_FALSE(Probe("A").IsEnding());

  SceneManager::AddScene("Never");
  Step(10);
  // The scene is asked to end before it was ever ready, and twice. It must go, and be destroyed
  // once.
  SceneManager::EndScene("Never");
  SceneManager::EndScene("Never");
  AwaitGone("Never");
  EXPECT_EQ(std::ranges::count(diary, "Never destroy"), 1);
  EXPECT_THAT(SceneManager::getAllSceneDuringStartup(), ElementsAre("Common", "A"));
}

TEST_F(SceneTest, ASceneDoesNotEndWhileAnAssetLoads) {
  server.Put("tune", ToneFile(440, 0.1f));
  Boot();
  Open("A");
  ConnectManager::LoadAsset<AudioClip>("tune");
  SceneManager::EndScene("A");
  // The end was requested first, yet the scene must stay for as long as the download runs.
  while (ConnectManager::IsAssetConnect()) {
    EXPECT_THAT(diary, Not(Contains("A destroy")));
    Step();
  }
  AwaitGone("A");
}

TEST_F(SceneTest, AFatalErrorFreezesScenesAndItsDialogRestartsTheGameEveryTime) {
  Define("First", "fades: true");
  Define("WebView");
  BootInto("First");
  // The second round shows that the error state and the dialog are fully reset by a restart.
  for (int round = 0; round < 2; ++round) {
    AwaitActive("First");
    Open("WebView");
    ConnectManager::RaiseError(ConnectManager::ErrorCode::MAINTENANCE);
    const std::string message = TextOf("Dialog/InfoText");
    // The error's dialog has priority: another dialog must neither replace its message nor hide
    // it.
    CommonScene::ShowDialog("Other", "message");
    CommonScene::HideDialog();

    const int frozen = Probe("First").updates;
    const int running = Probe("WebView").updates;
    Step(30);
    EXPECT_EQ(Probe("First").updates, frozen);
    // WebView is exempt from the freeze and gets one update in each of the 30 steps.
    EXPECT_EQ(Probe("WebView").updates, running + 30);
    EXPECT_EQ(TextOf("Dialog/InfoText"), message);

    diary.clear();
    Click("PositiveButton");
    // Five entries are two destructions and the three of the fresh start. The last one names no
    // earlier scene and no mode, as a restart passes nothing on.
    ASSERT_TRUE(StepUntil([&] { return diary.size() >= 5; }));
    EXPECT_THAT(diary, ElementsAre("First destroy", "WebView destroy", "First awake", "First start",
                                   "First ready from '' with ''"));
    EXPECT_FALSE(ConnectManager::IsFatalError());
    EXPECT_FALSE(FindShown("DialogRoot"));
  }
}

// Loads the list of names but not the clips, so the first scene that wants one has to fetch it.
// HOME and TICK share the address "home", once as music and once as an effect.
class SceneMusicTest : public SceneTest {
 protected:
  SceneMusicTest() {
    server.Put("AudioFileList",
               R"({"bgm_file_dic": {"HOME": "home", "SHOP": "shop"}, "se_file_dic": {"TICK": "home"}})");
    server.Put("home", ToneFile(440, 0.5f));
    server.Put("shop", ToneFile(880, 0.5f));
    Define("Home", "music: HOME");
    Define("Shop", "music: SHOP");
    Boot();
    ResourceManager::Instance().LoadAudioFileList();
    Settle();
  }

  static bool Plays(std::string_view address) { return Shared<Audio>().Music().IsPlaying(address); }
  void Close(const std::string& name) {
    SceneManager::EndScene(name);
    AwaitGone(name);
  }
};

TEST_F(SceneMusicTest, OnlyASceneWhoseClipWasCachedTakesItsMusicWithIt) {
  Open("Home");
  // The clip has to arrive first. Closing the scene in this first use leaves the music playing.
  ASSERT_TRUE(StepUntil([] { return Plays("home"); }));
  Close("Home");
  EXPECT_TRUE(Plays("home"));

  // The clip is cached by now, so this time the end of the scene stops the music and lets go of
  // the clip.
  Open("Home");
  Close("Home");
  EXPECT_FALSE(Plays("home"));
  EXPECT_FALSE(ResourceManager::Instance().GetAudioSource("home"));
}

TEST_F(SceneMusicTest, ASceneGetsItsMusicBackAndOnlyAStoryOverInteractKeepsAnothers) {
  Define("Interact", "music: HOME");
  Define("Folio");
  Open("Interact");
  Open("Shop");
  ASSERT_TRUE(StepUntil([] { return Plays("shop"); }));
  // Shop's music is on at this point; asking the lower scene again puts its own back.
  Probe("Interact").PlayBGM();
  Open("Folio");
  // Folio has no music of its own and lies over Interact, so "home" goes on. A has none either,
  // but under any other name the music stops.
  EXPECT_TRUE(Plays("home"));
  Open("A");
  EXPECT_FALSE(Plays("home"));
}

TEST_F(SceneMusicTest, MusicThatPlaysIsNotRestartedAndUnknownNamesAreLogged) {
  ResourceManager::Instance().LoadResidentAudioResource();
  Settle();
  int starts = 0;
  const Callback count{this, [&] { ++starts; }};
  SAudio::FadeOutPlay("HOME", true, count);
  Step(2);
  // HOME plays already, so this neither starts it again nor calls back: `starts` stays at 1.
  SAudio::FadeOutPlay("HOME", true, count);
  SAudio::PlaySE("TICK");
  // HOME is a name for music and not for an effect, which gives the one error below. The effect
  // heard at "home" is TICK's.
  SAudio::PlaySE("HOME");
  Step();
  EXPECT_TRUE(Shared<Audio>().Effects().IsPlaying("home"));
  Step(2 * kStepsPerSecond);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed: name [HOME] not match")));
}

TEST_F(SceneTest, TheFadeSwallowsTapsUnlessTheScreenIsFullyShown) {
  Boot();
  auto& question = Place<UIBase>("{use: common/confirm_dialog}");
  question.SetUIActionCallListener(Recorder());
  question.Show();

  FadeManager::Out();
  // The order of these questions is part of the test: the first one after Out() is answered with
  // true, even by IsIn(), and the next ones tell the real direction.
  EXPECT_TRUE(FadeManager::IsIn()) << "whichever is asked first answers for the start";
  EXPECT_FALSE(FadeManager::IsIn());
  EXPECT_TRUE(FadeManager::IsOut());
  EXPECT_FALSE(FadeManager::IsOff());
  // This click and the two after it fall into the closing, the closed and the opening fade, and
  // none of them may reach the button.
  Click("OKButton");
  ASSERT_TRUE(StepUntil(FadeManager::IsOff));
  EXPECT_FALSE(FadeManager::IsOut());
  Click("OKButton");
  FadeManager::In();
  Click("OKButton");
  EXPECT_TRUE(actions.empty());

  ASSERT_TRUE(StepUntil(FadeManager::IsOn));
  Tap(CenterOf("OKButton"));
  EXPECT_THAT(actions, ElementsAre("OKButton"));
}

TEST_F(SceneTest, AnotherFadeStartsShownAndTheOneInUseStays) {
  AddLayout("fades/wipe", "{use: common/fade}");
  Boot();
  FadeManager& fade = FadeManager::Instance();
  FadeManager::Off();
  fade.SetFadeIdx(0);
  // There is no second fade yet, and "wipe" has not been added, so both calls leave the current
  // fade in place and closed.
  fade.SetFadeIdx(1);
  fade.SetFadeIdx("wipe");
  EXPECT_TRUE(FadeManager::IsOff());

  fade.AddPrefab({"fades/wipe"});
  // Adding the same one twice must not make a second entry; the last check of this test would find
  // it at index 1.
  fade.AddPrefab({"fades/wipe"});
  fade.SetFadeIdx("wipe");
  Step();
  EXPECT_TRUE(FadeManager::IsOn());
  EXPECT_FALSE(FindShown("fade"));

  // The wipe is in use and stays, while the other one goes, which moves the wipe to index 0.
  fade.RemovePrefab({"fades/wipe"});
  fade.RemovePrefab({"common/fade"});
  EXPECT_EQ(fade.FindPrefab(0), fade.FindPrefab("wipe"));
  EXPECT_EQ(fade.FindPrefab(1), nullptr);
}

}  // namespace
}  // namespace hexwatch
