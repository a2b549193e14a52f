// Runs scenarios without drawing anything. It keeps the chapters, the named parameters, where it is and what it waits
// for, the backlog and the auto advance; whoever draws is a NovelStage that it tells what to show, and a receiver
// that takes the scenario's messages. Step it once a step with the time that passed.
//
//   player.Boot(chapters);
//   player.Jump("tuto_001");
//   player.Step(dt);              // runs commands up to the next page, choice, wait or end
//   player.Tap();                 // shows the whole page, or goes on to the next
//
// A jump clears "ended" at once and replaces what runs. One asked for before the boot waits for it. A label that no
// chapter has is logged and counts as ended.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/novel/scenario.h"

namespace hexwatch {

// What a page shows. The speaker's name is already in the page's language, and the parameters are in the text.
struct NovelPage {
  std::string speaker;       // As the scenario names it: a character, "-", or what a parameter held.
  std::string speaker_name;  // To show; empty for the narrator.
  std::string text;          // Mark-up, with the parameters' values escaped.
  int characters = 0;        // How many the typewriter shows in all.
};

struct NovelBacklogEntry {
  std::string speaker_name;
  std::string text;
  std::vector<std::string> voices;  // Scenarios have no voices yet; the rows are ready for them.
};

// A command that the scenario hands to the game. The receiver sets `wait` in OnWait while the scenario must wait.
struct NovelMessage {
  std::string name;
  std::vector<std::string> args;
  bool wait = false;

  const std::string& Arg(std::size_t index) const { return index < args.size() ? args[index] : kNone; }
  static inline const std::string kNone;
};

class NovelReceiver {
 public:
  virtual void OnDoCommand(NovelMessage& message) = 0;
  // Asked once a step, from the step of the command on.
  virtual void OnWait(NovelMessage& message) = 0;
  // In test play, in place of what a player would do.
  virtual void OnAgingInput(NovelMessage& message) = 0;

 protected:
  ~NovelReceiver() = default;
};

// What the player asks of whoever draws. Names are as the scenario writes them.
class NovelStage {
 public:
  virtual void Background(const std::string& name, float seconds) = 0;
  // `character` is "picture" for a plain picture named by `pose`.
  virtual void Show(const std::string& layer, const std::string& character, const std::string& pose, float seconds) = 0;
  // "all" for every layer but the background.
  virtual void Hide(const std::string& layer, float seconds) = 0;
  virtual void Fade(bool out, float seconds) = 0;
  // The empty name stops.
  virtual void Music(const std::string& name) = 0;
  virtual void Effect(const std::string& name) = 0;
  virtual void Ambience(const std::string& name) = 0;
  // Before each page's text is expanded, so that the game can write the parameters that it needs.
  virtual void PageStart() = 0;
  virtual void Page(const NovelPage& page) = 0;
  virtual void Choice(const std::vector<std::string>& options) = 0;
  // The page or the choice is over.
  virtual void Clear() = 0;
  // Names a character in the language of the moment. The empty name when it is no character.
  virtual std::string SpeakerName(const std::string& speaker) = 0;

 protected:
  ~NovelStage() = default;
};

class NovelPlayer {
 public:
  enum class State { Idle, Running, Page, Choice, Waiting, Message, Paused, Ended };

  NovelPlayer();

  void SetStage(NovelStage* stage) { stage_ = stage; }
  void SetReceiver(NovelReceiver* receiver) { receiver_ = receiver; }

  // Takes the chapters and declares their parameters. A jump that waited starts now.
  void Boot(std::vector<ScenarioChapter> chapters);
  // Adds a chapter to a booted player.
  void AddChapter(ScenarioChapter chapter);
  bool IsBooted() const { return booted_; }
  bool HasChapter(std::string_view name) const;
  const std::vector<ScenarioChapter>& Chapters() const { return chapters_; }
  bool HasScenario(std::string_view label) const { return FindScenario(label) != nullptr; }

  void Jump(std::string label);
  // The label that the last jump named.
  const std::string& Label() const { return label_; }
  // The label of the scenario that it reads, which a goto or a choice may have changed; the jump's before it starts.
  const std::string& ScenarioLabel() const {
    return state_ == State::Idle || !at_.scenario ? label_ : at_.scenario->label;
  }
  // The scenario has come to its end, or to a pause.
  bool IsEndOrPause() const { return state_ == State::Ended || state_ == State::Paused; }
  State GetState() const { return state_; }
  // It shows a page or a choice, waits, or waits for the game.
  bool IsRunning() const { return state_ != State::Idle && !IsEndOrPause(); }
  void EndScenario();

  void Step(float seconds);
  // What a tap on the message window does: the whole page, or the next.
  void Tap();
  void Choose(int index);

  // The parameters. Get answers none for an unknown name or another type; Set fails on those.
  template <class T>
  std::optional<T> Get(std::string_view name) const;
  bool Has(std::string_view name) const { return params_.contains(name); }
  bool Set(std::string_view name, NovelValue value);
  // Like Set, but quietly.
  bool TrySet(std::string_view name, NovelValue value) { return Has(name) && Set(name, std::move(value)); }
  // Puts the parameters' values in for {NAME}, escaped so that they are not read as mark-up.
  std::string Expand(std::string_view text) const;

  // 0 Japanese, 1 English, 2 Chinese.
  int Language() const { return language_; }
  void SetLanguage(int language);
  static const std::vector<std::string>& LanguageNames();

  // The typewriter, in characters a second; 0 or less shows a page at once.
  float message_speed = 40;
  // Once a page is all shown, auto advance waits this long and this much for each character.
  float auto_wait = 1.2f;
  float auto_wait_per_character = 0.03f;
  bool IsAutoAdvance() const { return auto_; }
  void SetAutoAdvance(bool on) { auto_ = on; }
  // Test play: pages and choices go on by themselves and messages are completed.
  bool aging = false;

  const NovelPage& CurrentPage() const { return page_; }
  int ShownCharacters() const;
  bool IsPageComplete() const { return ShownCharacters() >= page_.characters; }
  const std::vector<std::string>& Options() const { return options_; }

  const std::vector<NovelBacklogEntry>& Backlog() const { return backlog_; }
  static constexpr std::size_t kBacklogLength = 100;

 private:
  struct Position {
    const Scenario* scenario = nullptr;
    std::size_t index = 0;
  };

  const Scenario* FindScenario(std::string_view label) const;
  void Start();
  void Run();
  // Answers whether the next command may follow in the same step.
  bool Execute(const ScenarioCommand& command);
  void GoTo(const std::string& label);
  void ShowPage(const ScenarioCommand& command);
  void ShowChoice(const ScenarioCommand& command);
  void SendMessage(const ScenarioCommand& command);
  void SetParameter(const ScenarioCommand& command);
  bool Compare(const ScenarioCommand& command) const;
  void NextPage();
  void Finish(State state);

  std::shared_ptr<NovelStage> no_stage_;  // Shows nothing, until a stage is set.
  NovelStage* stage_;
  NovelReceiver* receiver_ = nullptr;
  std::vector<ScenarioChapter> chapters_;
  std::map<std::string, NovelValue, std::less<>> params_;
  bool booted_ = false;
  std::optional<std::string> pending_jump_;
  std::string label_;
  State state_ = State::Idle;
  Position at_;
  NovelPage page_;
  float page_seconds_ = 0;       // Since the page began.
  float complete_seconds_ = -1;  // Since it was all shown; negative before.
  bool page_forced_whole_ = false;
  float wait_left_ = 0;
  std::vector<std::string> options_;
  std::vector<std::string> option_labels_;
  NovelMessage message_;
  std::vector<NovelBacklogEntry> backlog_;
  int language_ = 0;
  bool auto_ = false;
};

template <class T>
std::optional<T> NovelPlayer::Get(std::string_view name) const {
  const auto found = params_.find(name);
  if (found == params_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

}  // namespace hexwatch
