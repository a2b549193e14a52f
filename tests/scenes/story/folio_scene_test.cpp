/*
 * Plays a small scenario through the story scene and checks what the player would see and what the
 * scene leaves behind. The fixture serves the chapter and boots, then a test opens the scene at
 * one of the chapter's labels, taps objects by name and steps until the screen or the list of
 * scenes has changed. Opened with just a scenario key, the scene is an overlay that ends itself;
 * given a next scene as well, it is a full scene that reads the kept label instead. Time scale,
 * hero name and kept label live outside the scene, so tests that depend on them set them before
 * opening it.
 */
#include "scenes/story/folio_scene.h"

#include "data/user_data_manager.h"
#include "engine/novel/novel_engine.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "scenes/story/components.h"
#include "scenes/story/story_asset_file.h"
#include "scenes/story/story_engine_controller.h"
#include "scenes/story/story_message_window.h"
#include "scenes/story/story_receive_message.h"
#include "support/common_test.h"
#include "support/logged_lines.h"

namespace hexwatch {
namespace {

using testing::HasSubstr;

// The layout's other chapters are missing, which only costs them.
constexpr std::string_view kChapter = R"(
*t_overlay
set sysMenuPos 1
say -
  ja: 一
  en: One
  zh: 一
set sysRippleType 5
set sysRippleOn true
say -
  ja: 二
  en: Two
  zh: 二
choice
option t_end
  ja: 終
  en: End
  zh: 终

*t_end
end

*t_name
message Unknown
message InputField syspHero
say {syspHero}
  ja: 名前
  en: Named
  zh: 名字
end

*main_000_010
say -
  ja: 序
  en: Prologue
  zh: 序
end

*interact_base
pause

*t_goto
goto t_page

*t_page
say -
  ja: 頁
  en: Page
  zh: 页
end
)";

class FolioSceneTest : public CommonTest {
 protected:
  FolioSceneTest() {
    RegisterStoryComponents(Shared<ComponentRegistry>());
    AddLayout("scenes/Title", "{name: Title, TemplateScene: {}}");
    PutBuilt("Scenario/common");
    PutBuilt("Scenario/interact");
    PutBuilt("UQuorinCharacter.asset");
    // Scenario/tutorial and Scenario/main are not served, and Open counts on exactly one logged
    // error for each. Every label that the tests jump to by a literal name stands in this one
    // chapter.
    server.Put("Scenario/prologue", std::string(kChapter));
    Boot();
  }

  FolioScene& Open(Params params) {
    SceneManager::AddScene(scene_name::kFolio, std::move(params));
    EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveSceneName() == scene_name::kFolio; }));
    // Taking the errors here leaves the log empty for the test, so a later TakeErrors sees only
    // what the test itself caused. The two may come in either order.
    const auto errors = TakeErrors();
    EXPECT_EQ(errors.size(), 2U) << "the two missing chapters are logged, and the others play";
    EXPECT_THAT(errors,
                testing::UnorderedElementsAre(HasSubstr("the scenario chapter Scenario/tutorial could not be loaded"),
                                              HasSubstr("the scenario chapter Scenario/main could not be loaded")));
    // The reference is good only while the scene exists. Tests that wait for the scene to go ask
    // SceneManager by name afterwards.
    return *dynamic_cast<FolioScene*>(SceneManager::GetSceneBase(scene_name::kFolio));
  }

  static NovelPlayer& Player(FolioScene& story) { return story.advEngine->Player(); }
  // Call this only while the message window is on the screen, since FindShown gives null for what
  // is not shown.
  static quorinAdvMesWindow& Window() { return *FindShown("MessageWindowManager")->GetComponent<quorinAdvMesWindow>(); }
  void TapScreen() { Click("TapCatcher"); }
};

TEST_F(FolioSceneTest, AnOverlayPlaysItsKeyWithoutFadesAndEndsItself) {
  // A scale other than 1 is set first, so the 1 read after opening must come from the scene.
  Time::SetScale(10);
  FolioScene& story = Open({{"scenariokey", "t_overlay"}});
  EXPECT_EQ(Time::Scale(), 1) << "whatever a skip left";
  EXPECT_EQ(story.object().tag(), FolioScene::kTag);
  EXPECT_FALSE(FadeManager::IsIn()) << "an overlay does not fade in";
  EXPECT_EQ(TextOf("Window/Message"), "One");
  // The menu stands here because the chapter sets sysMenuPos to 1 before its first page.
  EXPECT_FLOAT_EQ(FindShown("MenuContainer")->transform().Position().x, -620);

  // A page's first tap shows it all, the next goes on; a ripple of an unknown type is dropped.
  TapScreen();
  TapScreen();
  Step();
  EXPECT_EQ(TextOf("Window/Message"), "Two");
  // The chapter sets this to true just before the second page, with type 5, so false means that
  // the request was taken back.
  EXPECT_EQ(Player(story).Get<bool>("sysRippleOn"), false);

  // Skip: ten times faster with auto; a choice brings both back.
  Click("SkipButton");
  EXPECT_EQ(Time::Scale(), 10);
  EXPECT_TRUE(Player(story).IsAutoAdvance());
  // Nothing is tapped here: skipping alone carries the story from the second page to the choice.
  ASSERT_TRUE(StepUntil([] { return FindShown("Option1") != nullptr; }));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Player(story).IsAutoAdvance());

  // The option leads to t_end, which holds nothing but an end, so picking it is enough to close
  // the overlay.
  Click("Option1");
  ASSERT_TRUE(StepUntil([] { return !SceneManager::ContainsScene(scene_name::kFolio); }));
  EXPECT_FALSE(FadeManager::IsOut()) << "nor does it fade out";
}

// Over a battle the window makes room on the left for the information of the unit in hand; over anything else, such
// as a visit to the hall, it stands in the middle as the layout puts it.
TEST_F(FolioSceneTest, TheWindowMakesRoomOnTheLeftOnlyOverABattle) {
  // Gives both margins of the window, left first. The step lets the layout catch up before it is
  // measured. The right margin is taken from the screen's width alone, which counts on the screen
  // starting at x = 0.
  const auto window_left = [this] {
    Step();
    const Rect shown = ScreenRectOf(*FindShown("MessageWindowManager/Window")).value();
    const float screen = ScreenRectOf(*FindShown("MessageWindowManager")).value().Width();
    return std::pair(shown.min.x, screen - shown.max.x);
  };
  Open({{"scenariokey", "t_overlay"}});
  const auto [left, right] = window_left();
  EXPECT_FLOAT_EQ(left, right) << "in the middle";
  // The first story has to be gone before the next is opened, or the wait in Open would be met at
  // once by the old one.
  Click("ExitButton");
  ASSERT_TRUE(StepUntil([] { return !SceneManager::ContainsScene(scene_name::kFolio); }));

  AddLayout("scenes/Battle", "{name: Battle, TemplateScene: {}}");
  SceneManager::AddScene(scene_name::kBattle);
  // The battle must be the active scene before the story opens over it.
  ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveSceneName() == scene_name::kBattle; }));
  Open({{"scenariokey", "t_overlay"}});
  const auto [battle_left, battle_right] = window_left();
  EXPECT_FLOAT_EQ(battle_left, 696) << "clear of the unit's information";
  // With the right margin unchanged, a different left margin means that the window changes its
  // width and is not just shifted.
  EXPECT_FLOAT_EQ(battle_right, right) << "its right edge stays";
}

// The options of a choice take the menu's place on its dark strip, which reaches from the bottom up to the window, so
// that no band of the picture shows between them; the connecting mark lies clear of them.
TEST_F(FolioSceneTest, TheOptionsStandOnAStripFromTheBottomUpToTheWindow) {
  Open({{"scenariokey", "t_overlay"}});
  EXPECT_EQ(FindShown("Selection/Backing"), nullptr) << "no strip without options";
  Click("SkipButton");
  ASSERT_TRUE(StepUntil([] { return FindShown("Option1") != nullptr; }));
  const GameObject* strip = FindShown("Selection/Backing");
  ASSERT_NE(strip, nullptr);
  const Rect shown = ScreenRectOf(*strip).value();
  const Rect window = ScreenRectOf(*FindShown("MessageWindowManager/Window")).value();
  const Rect screen = ScreenRectOf(*FindShown("MessageWindowManager")).value();
  // Here y grows upward: min.y is the lower edge, so the strip's top has to meet the window's
  // bottom exactly.
  EXPECT_FLOAT_EQ(shown.min.y, screen.min.y);
  EXPECT_FLOAT_EQ(shown.max.y, window.min.y);
  // The strip may reach past the sides of the screen, but must not stop short of them.
  EXPECT_LE(shown.min.x, screen.min.x);
  EXPECT_GE(shown.max.x, screen.max.x);
  // The mark belongs to the common scene and not to the story, so it is looked up there. It is
  // active just for the measurement.
  GameObject& mark = *World::Instance().FindScene("Common")->top().Find("Connecting");
  mark.SetActive(true);
  const Rect corner = ScreenRectOf(mark).value();
  mark.SetActive(false);
  for (const char* option : {"Option1", "Option2"}) {
    const GameObject* shown_option = FindShown(option);
    // The chapter's choice has a single option, so Option2 is passed over unless another is added.
    if (!shown_option) continue;
    const Rect meeting = ScreenRectOf(*shown_option).value().Intersection(corner);
    // A narrow overlap is let through: one of 8 by 100 passes, one of 9 by 9 fails.
    EXPECT_TRUE(meeting.Width() <= 8 || meeting.Height() <= 8) << option << " lies under the connecting mark";
  }
  Click("Option1");
  ASSERT_TRUE(StepUntil([] { return !SceneManager::ContainsScene(scene_name::kFolio); }));
}

TEST_F(FolioSceneTest, ATapOnABacklogRowGoesBackToTheStory) {
  Open({{"scenariokey", "t_overlay"}});
  Click("LogButton");
  ASSERT_NE(FindShown("BacklogRoot"), nullptr);
  // FindShown gives null for a hidden object too, so this tells that the menu is off the screen,
  // not that it is destroyed.
  EXPECT_EQ(FindShown("MenuContainer"), nullptr) << "the menu hides while the backlog is up";
  Click("BacklogRow");
  Step();
  EXPECT_EQ(FindShown("BacklogRoot"), nullptr);
  EXPECT_NE(FindShown("MenuContainer"), nullptr);
}

// The menu reads like a row of words, and the connecting mark, which the common scene shows over the story while it
// saves or loads, lies clear of it.
TEST_F(FolioSceneTest, EveryMenuButtonHasItsWordAndNoneLiesUnderTheConnectingMark) {
  Open({{"scenariokey", "t_overlay"}});
  Transform& menu = FindShown("MenuContainer")->transform();
  // The chapter's sysMenuPos has put the menu at x = -620, so x goes back to 0 while y and z stay.
  menu.SetPosition({0, menu.Position().y, menu.Position().z});  // Where it stands unless the scenario moves it aside.
  Step();
  GameObject& mark = *World::Instance().FindScene("Common")->top().Find("Connecting");
  mark.SetActive(true);
  const std::optional<Rect> corner = ScreenRectOf(mark);
  ASSERT_TRUE(corner);
  // Hidden buttons are left out, as only those on the screen can be read or covered.
  for (const Button* button : FindShown("MenuContainer")->GetComponentsInChildren<Button>(IncludeInactive::No)) {
    const std::string name = button->object().name();
    EXPECT_NE(TextOf("MenuContainer/" + name + "/Label"), "") << name;
    const Rect shown = ScreenRectOf(button->object()).value();
    const Rect meeting = shown.Intersection(*corner);
    // No overlap is allowed here, unlike for the options of a choice. Rectangles that merely touch
    // meet in a width or height of 0 and pass.
    EXPECT_TRUE(meeting.Width() <= 0 || meeting.Height() <= 0) << name << " lies under the connecting mark";
  }
  mark.SetActive(false);
}

TEST_F(FolioSceneTest, TheExitButtonEndsTheScenario) {
  Open({{"scenariokey", "t_overlay"}});
  // The first page is still up, so the button ends the scenario midway and not at its last line.
  Click("ExitButton");
  EXPECT_TRUE(StepUntil([] { return !SceneManager::ContainsScene(scene_name::kFolio); }));
}

TEST_F(FolioSceneTest, SkipDuringAutoTurnsBothOff) {
  FolioScene& story = Open({{"scenariokey", "t_overlay"}});
  Click("AutoButton");
  EXPECT_TRUE(Player(story).IsAutoAdvance());
  // With auto already on, the skip button does not start a skip: it turns auto off and the scale
  // stays at 1.
  Click("SkipButton");
  EXPECT_FALSE(Player(story).IsAutoAdvance());
  EXPECT_EQ(Time::Scale(), 1);
  // Called twice with the same argument, it first starts the skip and then stops it, so the call
  // toggles and the argument does not choose the state.
  Window().OnTapSkip(true);
  EXPECT_EQ(Time::Scale(), 10);
  Window().OnTapSkip(true);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FolioSceneTest, AFullSceneReadsTheKeptLabelAndStoresTheDefaultHeroName) {
  // Starting from an empty name, the default found at the end can only have been stored by the
  // scene.
  UserDataManager::SetHeroName("");
  // The label and the key name different scenarios, so the page tells which was used: t_overlay
  // would show "One".
  Common().keepScenarioLabel = FolioScene::kPrologueLabel;
  FolioScene& story = Open({{"next_scene_name", "Title"}, {"scenariokey", "t_overlay"}});
  EXPECT_FALSE(story.IsOverlay()) << "the key is ignored";
  EXPECT_EQ(TextOf("Window/Message"), "Prologue");
  ASSERT_TRUE(StepUntil(FadeManager::IsOn));
  TapScreen();
  // The change to the next scene is played in tests/play/story.play, against a real server.
  EXPECT_TRUE(StepUntil([] { return UserDataManager::GetHeroName() == FolioScene::kDefaultHeroName; }));
  EXPECT_TRUE(story.IsEnding());
}

TEST_F(FolioSceneTest, TheNameInputWaitsForAName) {
  FolioScene& story = Open({{"scenariokey", "t_name"}});
  // The chapter sends the message Unknown just before InputField, so the field can only appear if
  // the unknown one was passed over.
  ASSERT_NE(FindShown("NameInput/NameField"), nullptr) << "an unknown message does not wait";
  EXPECT_THAT(TextOf("Text_Info_001"), HasSubstr("Input protagonist's name."));
  Click("NameInput/OKButton");
  EXPECT_NE(FindShown("NameInput/NameField"), nullptr) << "an empty name keeps it open";
  FindShown("NameInput/NameField")->GetComponent<InputField>()->SetText("Sol");
  Click("NameInput/OKButton");
  ASSERT_TRUE(StepUntil([] { return FindShown("NameInput/NameField") == nullptr; }));
  Step();
  // The chapter gives {syspHero} as the speaker, so the plate shows the name that was just
  // entered.
  EXPECT_EQ(TextOf("Window/NamePlate/Name"), "Sol");
  EXPECT_EQ(story.strHeroName, "Sol");
}

// As the interaction opens it, and then jumps it about: no end that the engine reports ends the overlay.
TEST_F(FolioSceneTest, TheInteractionLabelNeverEnds) {
  FolioScene& story = Open({{"scenariokey", std::string(FolioScene::kInteractLabel)}});
  Step(120);
  // t_end ends at once, which closes an overlay opened at t_overlay but must leave this one open.
  story.advController->JumpScenario("t_end");
  Step(120);
  EXPECT_TRUE(SceneManager::ContainsScene(scene_name::kFolio));
  for (const char* part : {"TapCatcher", "Window/Message", "MenuContainer", "Blocker"}) {
    EXPECT_EQ(FindShown(part), nullptr) << "an idle story takes no tap: " << part;
  }
}

TEST_F(FolioSceneTest, TheCheckedJumpAndTheMessageSpeed) {
  FolioScene& story = Open({{"scenariokey", "t_overlay"}});
  StoryEngineController& controller = *story.advController;
  int started = 0;
  int failed = 0;
  // The counters are held by reference, so they have to outlive each jump that is given one.
  const auto count = [](int& counter) { return Callback::Unowned([&counter] { ++counter; }); };
  // A leading star is accepted and dropped: the player's label reads t_end below. The first
  // callback comes with the scenario's end, which t_end reaches within the call, so it is counted
  // without a step.
  controller.JumpScenario("*t_end", count(started), {}, count(failed));
  controller.JumpScenario("", count(started), {}, count(failed));
  controller.JumpScenario("nowhere", count(started), {}, count(failed));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(failed, 2);
  const auto errors = TakeErrors();
  EXPECT_EQ(errors.size(), 2U);
  // The first message says that the label is empty, the second that the scenario is not loaded yet
  // or does not exist.
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("シナリオラベルが空です"),
                                           HasSubstr("nowhereはまだロードされていないか、存在しないシナリオです")));
  EXPECT_EQ(Player(story).Label(), "t_end");

  const float usual = story.advEngine->MessageSpeed();
  // Two changes and one reset: the reset must return to the speed from before the first change,
  // not to the 5 that the second replaced.
  controller.ChangeMessageSpeed(5);
  controller.ChangeMessageSpeed(9);
  controller.ResetMessageSpeed();
  EXPECT_EQ(story.advEngine->MessageSpeed(), usual);
  // The parts are divided by bars, and English, in which the pages are shown here, takes the
  // second.
  EXPECT_EQ(story.getLocalizeString("a|b|c"), "b");
  story.showDebug = true;
  // t_goto only leads on to t_page, so the caption must follow the page shown and not the label
  // that was asked for.
  controller.JumpScenario("t_goto");
  EXPECT_EQ(TextOf("Place/Text"), " : t_page") << "the debug caption names the scenario of the page";

  story.numLang = 0;
  EXPECT_EQ(story.getLocalizeString("a|b|c"), "") << "no language has no part";
}

TEST_F(FolioSceneTest, TheStoryWritesItsLinesAtTheirLevels) {
  // The log is caught from before the scene opens, because some of the expected lines are written
  // while it loads.
  LoggedLines log;
  FolioScene& story = Open({{"scenariokey", "t_name"}});
  ASSERT_NE(FindShown("NameInput/NameField"), nullptr);
  // From here on the handlers are called directly with odd input, such as an empty name or a text
  // without bars, to bring out lines that ordinary play does not write.
  story.advController->object().GetComponent<quorinReceiveMessage>()->OnEndEditinputField("");
  Window().OnTapAuto(0);
  story.getLocalizeString("a");
  Build("{use: story/backlog_row}").GetComponent<quorinBacklog>()->OnClickHitArea("");
  StoryAssetFile file(*story.advController->object().GetComponent<StoryAssetFileManager>(),
                      {.FileName = "Scenario/common", .priority = NovelFileInfo::Priority::DownloadOnly});
  file.LoadAsync(Callback::Unowned([] {}), Callback::Unowned([] {}));
  // The file is a local object, so its download is brought to an end while it and its callbacks
  // are in place.
  Settle();
  UserDataManager::SetUUID("u1");
  // The address ends in the player's UUID, so it has to match the one set above.
  server.Answer("api/player/u1", R"({"status": {"status": 200}})");
  FindShown("NameInput/NameField")->GetComponent<InputField>()->SetText("Sol");
  Click("NameInput/OKButton");
  // Allows at most 30 rounds of ten steps. The catcher is looked for each time because a tap is
  // possible only while it is shown.
  for (int i = 0; i < 30 && SceneManager::ContainsScene(scene_name::kFolio); ++i) {
    if (FindShown("TapCatcher")) TapScreen();
    Step(10);
  }
  // The scene must be gone before the log is taken, or the line about its destruction would be
  // missing.
  EXPECT_FALSE(SceneManager::ContainsScene(scene_name::kFolio));

  // These are only the beginnings of the lines, and the order in which they were written is not
  // checked.
  const std::pair<LogLevel, std::string_view> lines[] = {
      {LogLevel::Info, "Menu Containers : M="},
      {LogLevel::Info, "Load Scenario/prologue"},
      {LogLevel::Info, "DownLoad [ Scenario/common ]"},
      {LogLevel::Info, "来たヨ"},
      {LogLevel::Info, "Unknown Message:Unknown"},
      {LogLevel::Info, "Input Field 生成したよ syspHero"},
      {LogLevel::Info, "名前設定: "},
      {LogLevel::Info, "エラーだよ"},
      {LogLevel::Info, "On Tap Auto "},
      {LogLevel::Info, "Label Text err : a"},
      {LogLevel::Info, "OnClickHitArea"},
      {LogLevel::Info, "Folio: end of t_name"},
      {LogLevel::Info, "Folio: destroyed"},
  };
  const std::vector<LoggedLine> logged = log.Take();
  for (const auto& [level, text] : lines) {
    EXPECT_THAT(logged, testing::Contains(LineAt(level, testing::StartsWith(std::string(text))))) << text;
    // Finding the line at its level is not enough: the same text must not turn up at any other
    // level as well.
    EXPECT_THAT(logged,
                testing::Not(testing::Contains(LineAt(testing::Ne(level), testing::StartsWith(std::string(text))))))
        << text;
  }
}

}  // namespace
}  // namespace hexwatch
