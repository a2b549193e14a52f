// Waiting, expecting, and the life of the game.

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/string_utils.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

// Tried in order: `steps N`, a bare number of seconds, then a condition. `wait 0.5` runs half of
// kStepsPerSecond, rounded to whole steps.
void WaitFor(const Vocabulary& vocabulary, Playthrough& play, Words& words) {
  if (words.TakeIf("steps")) return play.Step(words.TakeInteger());
  if (ParseFloat(words.Peek())) return play.Step(RoundToInt(words.TakeNumber() * kStepsPerSecond));
  play.StepUntilClear(vocabulary.ParseCondition(words));
}

// Judges a condition once, without stepping until it holds as WaitFor does; the `error`, `logged`
// and `quit` forms return before the game is started.
void Expect(const Vocabulary& vocabulary, Playthrough& play, Words& words) {
  if (words.TakeIf("error")) return play.ExpectError(words.Take());
  if (words.TakeIf("logged")) {
    const std::string level = words.Take();
    const std::string text = words.Take();
    const std::optional<LogLevel> wanted = level == "info"      ? std::optional(LogLevel::Info)
                                           : level == "warning" ? std::optional(LogLevel::Warning)
                                                                : std::nullopt;
    if (!wanted) throw ScriptFailure(fmt::format("'{}' is not info or warning", level));
    if (!play.HasLogged(*wanted, text)) throw ScriptFailure(fmt::format("no {} line \"{}\" was logged", level, text));
    return;
  }
  // Only gives leave to quit, so it goes before the line that ends the game.
  if (words.TakeIf("quit")) {
    play.may_quit = true;
    return;
  }
  play.EnsureStarted();
  // An empty answer means the condition holds; any other names the obstacle, which becomes the
  // failure's text.
  if (const std::string obstacle = vocabulary.ParseCondition(words)(); !obstacle.empty()) throw ScriptFailure(obstacle);
}

void RunIf(const Vocabulary& vocabulary, Playthrough& play, Words& words) {
  play.EnsureStarted();
  const bool holds = vocabulary.ParseCondition(words)().empty();
  if (!words.TakeIf("then")) throw ScriptFailure("'then' is missing");
  // The loop below takes what is left, so a command that is skipped leaves no words behind.
  if (holds) vocabulary.Run(play, words);
  while (!words.empty()) words.Take();
}

void RepeatCommand(const Vocabulary& vocabulary, Playthrough& play, Words& words) {
  const int count = words.TakeInteger();
  // Running uses up the words, so each pass starts from this copy: `repeat 3 wait steps 10` makes
  // 30 steps.
  const Words command = words;
  for (int i = 0; i < count; ++i) vocabulary.Run(play, words = command);
}

}  // namespace

void AddFlowWords(Vocabulary& vocabulary) {
  auto& commands = vocabulary.commands;
  // Held by reference, so words added later are found too; the vocabulary must outlive its
  // commands and stay in place.
  commands["wait"] = std::bind_front(WaitFor, std::cref(vocabulary));
  commands["expect"] = std::bind_front(Expect, std::cref(vocabulary));
  commands["if"] = std::bind_front(RunIf, std::cref(vocabulary));
  commands["repeat"] = std::bind_front(RepeatCommand, std::cref(vocabulary));
  commands["patience"] = [](Playthrough& play, Words& words) { play.patience_seconds = words.TakeNumber(); };
  // Withdraws the leave that `expect quit` gave, so it does not carry over to the next start.
  commands["restart"] = [](Playthrough& play, Words&) {
    play.StopGame();
    play.may_quit = false;
  };

  // The outer call parses once; the inner one reads the state at each call, so a wait sees it
  // change.
  vocabulary.conditions["quit"] = [](Words&) {
    return [] { return std::string(Device::IsQuitting() ? "" : "the game runs on"); };
  };
  vocabulary.conditions["started"] = [](Words&) {
    return [] { return std::string(CommonScene::IsUpdateStaminaEnabled() ? "" : "the start-up load is not done"); };
  };
  vocabulary.conditions["faded_in"] = [](Words&) {
    return [] { return std::string(FadeManager::IsOn() ? "" : "the screen fade still covers the screen"); };
  };
  vocabulary.values["clipboard"] = [](Words&) { return Device::Clipboard; };
  vocabulary.values["browser"] = [](Words&) {
    return [] { return Join(Device::Instance().desktop->opened_urls, " "); };
  };
}

}  // namespace hexwatch::play
