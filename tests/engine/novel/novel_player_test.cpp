/*
 * Parses a small scenario, boots a player with it and follows the player's state through pages,
 * waits, a choice and a message. A recorder stands in for both the stage and the receiver and
 * keeps a list of what it was asked to do, so a test can compare order and text without a view.
 * The later tests cover arithmetic on parameters, the parser's problem reports and the list of
 * assets.
 */
#include "engine/novel/novel_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = NovelPlayer::State;

// A param line gives type, name and first value. An option carries the label it jumps to, so the
// names after "option" and "*" must match. The first branch finishes with "end" and the second
// with "pause", which lets a test tell from the final state which one was taken.
constexpr std::string_view kChapter = R"(# A test chapter
param met int 0
param hero text Gaia
param flag bool false

*start
bg meadow 0.5
show Left elaine happy
say elaine
  ja: こんにちは、{hero}。
  en: Hello, {hero}.
  zh: 你好，{hero}。
set met += 1
if met == 1 goto second
say -
  ja: 来ない
  en: never
  zh: 不来

*second
wait 1
choice
option left_way
  ja: 左
  en: Left
  zh: 左
option right_way
  ja: 右
  en: Right
  zh: 右

*left_way
message InputField hero
say {hero}
  ja: 左だ
  en: Left it is.
  zh: 向左
end

*right_way
set flag true
pause
)";

// Records what a view would be asked to do.
class Recorder : public NovelStage, public NovelReceiver {
 public:
  void Background(const std::string& name, float) override { calls.push_back("bg " + name); }
  void Show(const std::string& layer, const std::string& who, const std::string& pose, float) override {
    calls.push_back("show " + layer + " " + who + " " + pose);
  }
  void Hide(const std::string& layer, float) override { calls.push_back("hide " + layer); }
  void Fade(bool out, float) override { calls.push_back(out ? "fade out" : "fade in"); }
  void Music(const std::string& name) override { calls.push_back("music " + name); }
  void Effect(const std::string& name) override { calls.push_back("se " + name); }
  void Ambience(const std::string& name) override { calls.push_back("ambience " + name); }
  // Counted apart from the calls, so that the expected lists hold only what is shown.
  void PageStart() override { ++page_starts; }
  void Page(const NovelPage& page) override { calls.push_back("page " + page.speaker_name + ": " + page.text); }
  // Keeps the second option only, and throws if there are fewer than two.
  void Choice(const std::vector<std::string>& options) override { calls.push_back("choice " + options.at(1)); }
  void Clear() override {}
  // Knows only "elaine". For another speaker the empty answer leaves the player to use the name
  // from the script, such as the value of {hero}.
  std::string SpeakerName(const std::string& speaker) override { return speaker == "elaine" ? "Liora" : ""; }

  void OnDoCommand(NovelMessage& message) override { calls.push_back("message " + message.name); }
  // The player asks this at each step while a message is open, and goes on once the answer is
  // false.
  void OnWait(NovelMessage& message) override { message.wait = waiting; }
  // Stands for the input that test play makes in place of a person. The next OnWait then lets the
  // scenario go on.
  void OnAgingInput(NovelMessage&) override { waiting = false; }

  std::vector<std::string> calls;
  int page_starts = 0;
  bool waiting = true;
};

class NovelPlayerTest : public testing::Test {
 protected:
  NovelPlayerTest() {
    ParsedChapter parsed = ParseScenarioChapter(kChapter, "test");
    EXPECT_THAT(parsed.problems, testing::IsEmpty());
    player.SetStage(&recorder);
    player.SetReceiver(&recorder);
    // Language 1 is English, the second text under each line.
    player.SetLanguage(1);
    chapters.push_back(std::move(parsed.chapter));
  }

  void Boot() { player.Boot(chapters); }

  std::vector<ScenarioChapter> chapters;
  Recorder recorder;
  // Declared after the recorder, so it is destroyed before the object it was given pointers to.
  NovelPlayer player;
};

TEST_F(NovelPlayerTest, ReadsAChapterThroughAChoiceAndAMessage) {
  player.Jump("start");
  EXPECT_EQ(player.GetState(), State::Idle) << "a jump before the boot waits for it";
  Boot();
  // The boot carries out the jump that was waiting and runs on to the first page without a step.
  ASSERT_EQ(player.GetState(), State::Page);
  EXPECT_THAT(recorder.calls, ElementsAre("bg meadow", "show Left elaine happy", "page Liora: Hello, Gaia."));

  // The typewriter: a first tap shows the whole page, a second goes on.
  player.Step(0.1f);
  // 0.1 s of typing shows four characters, so the page is still incomplete at the tap.
  EXPECT_EQ(player.ShownCharacters(), 4);
  player.Tap();
  EXPECT_TRUE(player.IsPageComplete());
  // Going on sets met to 1, so the if jumps to "second" and its wait of one second begins.
  player.Tap();
  EXPECT_EQ(player.GetState(), State::Waiting) << "the if jumped past the narrator";
  EXPECT_EQ(player.Get<int>("met"), 1);
  // One frame more than a second, so that rounding cannot leave the wait unfinished.
  for (int step = 0; step < 61; ++step) player.Step(1.0f / 60);
  ASSERT_EQ(player.GetState(), State::Choice);
  EXPECT_EQ(recorder.calls.back(), "choice Right");

  // Option 0 is left_way, which opens with the message.
  player.Choose(0);
  EXPECT_EQ(player.GetState(), State::Message);
  EXPECT_EQ(recorder.calls.back(), "message InputField");
  player.Step(1);
  EXPECT_EQ(player.GetState(), State::Message) << "the receiver keeps it waiting";
  player.Set("hero", std::string("<b>Mira"));
  recorder.waiting = false;
  player.Step(1);
  EXPECT_EQ(recorder.calls.back(), "page <b>Mira: Left it is.") << "a name from a parameter stands as it is";
  // The first tap completes the page and the second reaches the end.
  player.Tap();
  player.Tap();
  EXPECT_EQ(player.GetState(), State::Ended);
  EXPECT_TRUE(player.IsEndOrPause());
  // The narrator's page was jumped over and is not among the two.
  EXPECT_EQ(player.Backlog().size(), 2U);
  // The backlog keeps the text as it was shown, with the name hero had then and not the later one.
  EXPECT_EQ(player.Backlog()[0].text, "Hello, Gaia.");
}

TEST_F(NovelPlayerTest, ExpandsParametersWithoutLettingThemBeMarkUp) {
  Boot();
  player.Set("hero", std::string("<color=red>Bob"));
  // The opening bracket of a value is replaced, so it cannot begin a tag. A name that is no
  // parameter stays in its braces.
  EXPECT_EQ(player.Expand("Hi {hero}, {unknown}"), "Hi <lt>color=red>Bob, {unknown}");
  EXPECT_FALSE(player.Set("hero", 3)) << "a parameter keeps its type";
  EXPECT_FALSE(player.TrySet("nobody", 3));
}

TEST_F(NovelPlayerTest, AutoAdvanceAndTestPlayGoOnByThemselves) {
  Boot();
  player.SetAutoAdvance(true);
  player.Jump("start");
  // The limit of 600 steps, ten seconds, ends the loop if the player never gets there.
  for (int step = 0; step < 600 && player.GetState() != State::Choice; ++step) player.Step(1.0f / 60);
  EXPECT_EQ(player.GetState(), State::Choice) << "auto advance waits at a choice";

  player.aging = true;
  for (int step = 0; step < 600 && !player.IsEndOrPause(); ++step) player.Step(1.0f / 60);
  // Ended and not Paused, so test play took the first option.
  EXPECT_EQ(player.GetState(), State::Ended) << "test play chose, completed the message and read on";
}

TEST_F(NovelPlayerTest, AJumpReplacesWhatRunsAndAnUnknownLabelEnds) {
  Boot();
  player.Jump("start");
  const int starts = recorder.page_starts;
  // The page of the first jump is still open here. The new jump drops it and runs through the set
  // to the pause.
  player.Jump("right_way");
  EXPECT_EQ(player.GetState(), State::Paused);
  EXPECT_EQ(player.Get<bool>("flag"), true);
  EXPECT_GT(recorder.page_starts, starts) << "the game may write its parameters at the jump";

  player.Jump("nowhere");
  EXPECT_EQ(player.GetState(), State::Ended);
}

TEST(NovelPlayerCounterTest, ACounterStopsAtTheLargestNumber) {
  ParsedChapter parsed = ParseScenarioChapter(
      "param big int 2147483646\n*raise\nset big += 5\nend\n"
      "*lower\nset big += -2147483648\nset big += -5\nend\n",
      "counters");
  ASSERT_THAT(parsed.problems, testing::IsEmpty());
  NovelPlayer player;
  player.Boot({std::move(parsed.chapter)});
  player.Jump("raise");
  player.Step(0);
  // 2147483646 + 5 does not fit in an int, so the sum stops at 2147483647.
  EXPECT_EQ(player.Get<int>("big"), std::numeric_limits<int>::max());
  player.Jump("lower");
  player.Step(0);
  // From the largest number, adding -2147483648 gives -1, and -5 more gives -6. Sums that fit are
  // exact, and the smallest int can be written in a script.
  EXPECT_EQ(player.Get<int>("big"), -6);
}

TEST(ScenarioParserTest, NamesTheLineOfEachProblem) {
  // Lines count from 1, starting with the bg command. A problem does not stop the parser, which
  // goes on and reports the later ones too. A missing language is reported at its "say" line.
  const ParsedChapter parsed = ParseScenarioChapter(R"(bg meadow
*one
dance wildly
say elaine
  ja: はい
  en: Yes
wait -1
if x = 1 goto two
*one
option a
goto two
)",
                                                    "bad");
  std::vector<std::string> found;
  for (const ScenarioProblem& problem : parsed.problems)
    found.push_back(fmt::format("{}: {}", problem.line, problem.message));
  EXPECT_THAT(found, ElementsAre("1: a command before the first label", "3: unknown command \"dance\"",
                                 "4: no text in \"zh\"", "7: \"wait\" needs a number of seconds of 0 or more",
                                 "8: write \"if NAME == VALUE goto LABEL\"", "9: the label \"one\" is given twice",
                                 "10: an option outside a choice"));

  // The parser lets the goto to "two" pass, since the label could be in another chapter. Only the
  // check over all chapters can tell that it is nowhere.
  const auto problems = CheckScenarioChapters({parsed.chapter});
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0].second.line, 11);
  EXPECT_THAT(problems[0].second.message, HasSubstr("two"));
}

TEST(ScenarioParserTest, ListsWhatAChapterNeeds) {
  ParsedChapter parsed = ParseScenarioChapter(kChapter, "test");
  std::vector<std::string> assets;
  for (const ScenarioAsset& asset : parsed.chapter.Assets()) assets.push_back(asset.name + "/" + asset.detail);
  // The background has no detail, and a character's detail is its pose. Speakers of pages and
  // labels do not count as assets.
  EXPECT_THAT(assets, ElementsAre("meadow/", "elaine/happy"));
}

}  // namespace
}  // namespace hexwatch
