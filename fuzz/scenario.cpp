// A scenario chapter, as the content delivers it: read and checked as the builder does, then run from each of its
// labels as the story would, with taps, choices and messages that the game answers at once.
#include "engine/novel/scenario.h"

#include "engine/novel/novel_player.h"
#include "fuzz/targets.h"

namespace hexwatch::fuzz {
namespace {

constexpr int kMostLabels = 32;
constexpr int kStepsForEach = 64;

// Takes every message and keeps the scenario waiting for none.
class Receiver final : public NovelReceiver {
 public:
  void OnDoCommand(NovelMessage& message) override { message.wait = !message.args.empty(); }
  void OnWait(NovelMessage& message) override { message.wait = false; }
  void OnAgingInput(NovelMessage& message) override { message.wait = false; }
};

}  // namespace

void Scenario(std::string_view input) {
  const Run run;
  ParsedChapter parsed = ParseScenarioChapter(input, "fuzz");
  for (const ScenarioProblem& problem : parsed.problems) Require(problem.line >= 0, "a problem names its line");
  (void)parsed.chapter.Assets();
  (void)parsed.chapter.Jumps();
  (void)CheckScenarioChapters({parsed.chapter});

  std::vector<std::string> labels;
  for (const struct Scenario& scenario : parsed.chapter.scenarios) {
    if (labels.size() < kMostLabels) labels.push_back(scenario.label);
  }
  labels.push_back("no such label");

  Receiver receiver;
  NovelPlayer player;
  player.SetReceiver(&receiver);
  player.Boot({std::move(parsed.chapter)});
  for (int language = 0; const std::string& label : labels) {
    player.SetLanguage(language++ % kNovelLanguages);
    player.Jump(label);
    for (int step = 0; step < kStepsForEach && !player.IsEndOrPause(); ++step) {
      player.Step(0.75f);
      if (player.GetState() == NovelPlayer::State::Choice) {
        player.Choose(step % std::max<int>(1, std::ssize(player.Options())));
      } else {
        player.Tap();
      }
    }
    Require(player.Backlog().size() <= NovelPlayer::kBacklogLength, "the backlog keeps its length");
  }
}

}  // namespace hexwatch::fuzz
