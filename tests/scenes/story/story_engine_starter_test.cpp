/*
 * Boots the story engine from three chapters whose answers the test holds back, and checks the
 * loading and the jumps that follow. The controller starts the load, the starter asks the file
 * manager for each key, and the fixture's callback hands out a held chapter and keeps it in a map.
 * A test steps once so that the chapters are asked for, answers them in the order it likes, then
 * steps until the player has booted. Only after that can it jump to a scenario.
 */
#include "engine/novel/novel_engine.h"
#include "scenes/story/components.h"
#include "scenes/story/story_engine_controller.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

// A chapter that answers when the test says so.
class HeldChapter final : public NovelFile {
 public:
  using NovelFile::NovelFile;

  // Nothing is loaded here: the callbacks are kept until Answer runs one of them, so Answer may be
  // called only after the chapter has been asked for.
  void LoadAsync(Callback on_complete, Callback on_failed) override {
    ++asked;
    complete_ = std::move(on_complete);
    failed_ = std::move(on_failed);
  }
  // A loaded chapter holds one scenario of its own name.
  void Answer(bool loaded, std::string_view body = "end") {
    // The text and the load state are set before the callback runs, so whoever it tells finds the
    // chapter ready. For the chapter first, the body "wait 1\nend" gives "*first", "wait 1" and
    // "end" on three lines.
    if (loaded) text = "*" + FileName() + "\n" + std::string(body) + "\n";
    SetLoadEnd(loaded);
    loaded ? complete_() : failed_();
  }

  int asked = 0;

 private:
  Callback complete_;
  Callback failed_;
};

class StoryEngineStarterTest : public EngineTest {
 protected:
  StoryEngineStarterTest() {
    RegisterStoryComponents(Shared<ComponentRegistry>());
    // All the parts sit on one object and refer to it by its name, Engine. The three keys fix both
    // the files asked for and the order of the chapters.
    Build(R"(
name: Engine
NovelEngine: {background: Background, files: Engine}
NovelFileManager: {}
StoryEngineStarter: {engine: Engine, chapterKeyList: [first, second, third]}
StoryEngineController: {advEngine: Engine, advEngineStarter: Engine}
children:
  - {name: Background, NovelLayer: {image: .}, DicedImage: {}}
)");
    GameObject& engine = *World::Instance().Find("Engine");
    starter = engine.GetComponent<StoryEngineStarter>();
    controller = engine.GetComponent<StoryEngineController>();
    player = &engine.GetComponent<NovelEngine>()->Player();
    engine.GetComponent<NovelFileManager>()->find_asset_callbacks.push_back(
        NovelFileManager::FindAsset::Unowned([this](NovelFileManager&, const NovelFileInfo& info) {
          // The map shares each chapter with the engine, so a test can reach it by its key and
          // answer it.
          return files[info.FileName] = std::make_shared<HeldChapter>(info);
        }));
  }

  Handle<StoryEngineStarter> starter;
  Handle<StoryEngineController> controller;
  NovelPlayer* player = nullptr;
  std::map<std::string, std::shared_ptr<HeldChapter>> files;
};

TEST_F(StoryEngineStarterTest, AsksForEveryChapterAtOnceAndAddsThemInTheirOrder) {
  controller->StartLoadEngine();
  Step();
  ASSERT_EQ(files.size(), 3U);
  for (const auto& [key, file] : files) EXPECT_EQ(file->asked, 1) << key << " is asked for before any answers";

  // The last answers first and the second fails: the others still boot, in the order of the keys.
  files["third"]->Answer(true);
  files["second"]->Answer(false);
  Step(3);
  EXPECT_FALSE(starter->FinishLoadAll()) << "the first is still out";
  files["first"]->Answer(true);
  Step();
  EXPECT_TRUE(starter->FinishLoadAll());
  const auto errors = TakeErrors();
  EXPECT_EQ(errors.size(), 1U) << "the failed chapter is logged";
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("the scenario chapter second could not be loaded")));
  ASSERT_TRUE(player->IsBooted());
  ASSERT_EQ(player->Chapters().size(), 2U);
  // Third answered before first, yet first comes first: the order is that of the keys, and the
  // failed second leaves no gap.
  EXPECT_EQ(player->Chapters()[0].name, "first");
  EXPECT_EQ(player->Chapters()[1].name, "third");
  for (const auto& [key, file] : files) EXPECT_EQ(file->asked, 1) << key << " is loaded once";
}

TEST_F(StoryEngineStarterTest, WarnsOnceAllChaptersAreIn) {
  std::vector<std::string> warned;
  // The listener is added before the load starts, so a warning given too early or more than once
  // would also be in the list.
  Shared<Log>().written.Add({this, [&](const LogLine& line) {
                               if (line.level == LogLevel::Warning) warned.emplace_back(line.Message());
                             }});
  controller->StartLoadEngine();
  Step();
  for (const auto& [key, file] : files) file->Answer(true);
  ASSERT_TRUE(StepUntil([&] { return player->IsBooted(); }));
  EXPECT_THAT(warned, testing::ElementsAre("Load All Chapters"));
}

TEST_F(StoryEngineStarterTest, EveryJumpCallsItsOwnCallback) {
  controller->StartLoadEngine();
  Step();
  // The wait keeps these two scenarios running over a single step, so the second jump finds the
  // first unfinished. The third has no wait and ends at once.
  files["first"]->Answer(true, "wait 1\nend");
  files["second"]->Answer(true, "wait 1\nend");
  files["third"]->Answer(true);
  ASSERT_TRUE(StepUntil([&] { return player->IsBooted(); }));

  std::vector<std::string> called;
  const auto says = [&](std::string word) { return Callback::Unowned([&called, word] { called.push_back(word); }); };
  controller->JumpScenario("first", says("first"));
  Step();
  controller->JumpScenario("second", says("second"));
  Step();
  EXPECT_THAT(called, testing::IsEmpty());
  // The first jump's scenario was cut short, and its callback comes with the end that the engine reports next.
  ASSERT_TRUE(StepUntil([&] { return !called.empty(); }));
  // Both callbacks come with the same end, and their order is left open.
  EXPECT_THAT(called, testing::UnorderedElementsAre("first", "second"));

  controller->JumpScenario("third", says("third"));
  EXPECT_THAT(called, testing::ElementsAre(testing::_, testing::_, "third")) << "an end in the jump's own step";
  // More steps give a callback that was kept after its call the chance to run again.
  Step(90);
  EXPECT_EQ(called.size(), 3U) << "each callback runs once";
}

}  // namespace
}  // namespace hexwatch
