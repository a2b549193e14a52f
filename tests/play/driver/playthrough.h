// One run of a script: the game, its data folder and its virtual time. The game starts when it is first stepped, so the
// lines before that can prepare what it will find.
#pragma once

#include <functional>
#include <memory>

#include "app/game.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "play/driver/play_server.h"
#include "play/driver/script.h"

namespace hexwatch::play {

struct PlayOptions {
  Path shots_folder;  // Empty: pictures are drawn, but not kept.
  std::string device_language = "en";
  IVec2 screen_size{kReferenceWidth, kReferenceHeight};
  std::uint64_t seed = 1;
  // Set: the game and the server keep their files here, laid out as the game's own, and find them again on the next
  // run. Empty: a temporary folder.
  Path data_folder;
  std::optional<int> monkey_actions;  // In place of the count of every `monkey` line.
};

// The longest step in real time, with where the game was.
struct LongestStep {
  double milliseconds = 0;
  std::string scene;
  std::int64_t step = 0;
};

// What the process holds now, and the most it has held, in bytes.
std::int64_t ResidentMemory();
std::int64_t PeakResidentMemory();

class Playthrough : public Trackable {
 public:
  // What stands in the way; empty when nothing does.
  using Obstacle = std::function<std::string()>;

  explicit Playthrough(PlayOptions options);

  // Fails the script when the game logs an error that is not expected, or quits.
  void Step(int count = 1);
  // Steps until there is no obstacle. Fails the script with the last one when that takes longer than
  // `patience_seconds`.
  void StepUntilClear(const Obstacle& obstacle);
  // A game that this starts opens with `first_scene_name` in place of its own first scene.
  void EnsureStarted(std::optional<std::string> first_scene_name = {});
  // Ends the game as closing its window would. The next step starts it again on the same data folder.
  void StopGame();
  bool IsRunning() const { return game_ != nullptr; }

  // Moves the device's clock and the server's on, without a step.
  void PassTime(Milliseconds time);

  // Draws the screen as a window would show it.
  Bitmap DrawFrame();
  void TakePicture(const std::string& name);

  // From now on, errors that contain `text` pass, and at least one must come before the script ends.
  void ExpectError(std::string text);
  // Whether the game has logged a line at that level whose message starts with `text`, since this began.
  bool HasLogged(LogLevel level, std::string_view text) const;
  // The checks at the end of the script.
  void Finish();

  const PlayOptions& options() const { return options_; }
  const LongestStep& longest_step() const { return longest_step_; }
  PlayServer& server() { return server_; }
  const Path& folder() const { return folder_ ? folder_->path() : options_.data_folder; }

  // In game time.
  float patience_seconds = 60;
  bool may_quit = false;
  std::string tool;  // a developer tool for the game to open, as `hexwatch --tool` does

 private:
  struct ExpectedError {
    std::string text;
    bool seen = false;
  };

  void OnLogLine(const LogLine& line);
  void FailOnUnexpectedError() const;

  PlayOptions options_;
  std::optional<TemporaryFolder> folder_ =
      options_.data_folder.empty() ? std::make_optional<TemporaryFolder>() : std::nullopt;
  DateTime stopped_at_ = MakeDateTime({2026, 4, 1, 12});
  PlayServer server_{folder() / "server", options_.seed, stopped_at_};
  std::vector<ExpectedError> expected_errors_;
  std::vector<std::string> unexpected_errors_;
  std::vector<std::pair<LogLevel, std::string>> logged_;  // plain lines and warnings, by their messages
  std::unique_ptr<Window> window_;
  std::unique_ptr<Game> game_;
  LongestStep longest_step_;
  std::int64_t steps_ = 0;
};

}  // namespace hexwatch::play
