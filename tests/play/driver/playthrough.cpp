/*
 * Drives the game frame by frame on a virtual clock, starting it when a step or a drawing first
 * needs it. Each step hands the game's new time to the server and then fails the script if an
 * error was logged that no `ExpectError` text matches. Stopping keeps the time, so the next start
 * goes on from there.
 */
#include "play/driver/playthrough.h"

#include <chrono>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/string_utils.h"
#include "engine/io/http.h"
#include "engine/render/renderer.h"
#include "framework/common/common_scene.h"
#include "framework/scene/scene_manager.h"

namespace hexwatch::play {

namespace {

// A line such as "VmRSS:   123456 kB" of the kernel's status of this process.
std::int64_t StatusBytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
    // Skips the key and its colon and drops the two letters of "kB", so the example above gives
    // 123456 * 1024 = 126418944 bytes.
    return ParseInt64(Trim(line.substr(key.size() + 1, line.size() - key.size() - 3))).value_or(0) * 1024;
  }
  return 0;
}

}  // namespace

std::int64_t ResidentMemory() { return StatusBytes("VmRSS"); }
std::int64_t PeakResidentMemory() { return StatusBytes("VmHWM"); }

Playthrough::Playthrough(PlayOptions options) : options_(std::move(options)) {}

// While a game is running this returns at once, and `first_scene_name` has no effect.
void Playthrough::EnsureStarted(std::optional<std::string> first_scene_name) {
  if (game_) return;
  const Path game_folder = options_.data_folder.empty() ? folder() / "game" : folder();
  game_ = std::make_unique<Game>(GameOptions{.folders = UserFolders::Under(game_folder),
                                             .device_language = options_.device_language,
                                             .seed = options_.seed,
                                             .servers = *ServerSettings::ForServer(server_.Url()),
                                             .account_token = server_.LaunchToken(),
                                             .tool = tool});
  Shared<LaunchOptions>().first_scene_name = std::move(first_scene_name);
  WallClock::SetVirtual(stopped_at_);
  Screen::SetSize(options_.screen_size);
  Shared<HttpClient>().SetLockstep(true);
  Shared<Log>().terminal_level = LogLevel::Warning;
  // Listening begins before `Start`, so errors logged during the start are gathered too.
  Shared<Log>().written.Add({this, &Playthrough::OnLogLine});
  if (!game_->Start()) throw ScriptFailure("the game's content is not built");
}

void Playthrough::StopGame() {
  // The time is read while the game still exists, and the check comes after `reset` so that errors
  // logged during shutdown also fail the script.
  if (game_) stopped_at_ = WallClock::UtcNow();
  game_.reset();
  FailOnUnexpectedError();
}

void Playthrough::Step(int count) {
  EnsureStarted();
  for (int i = 0; i < count && !Device::IsQuitting(); ++i) {
    const auto started = std::chrono::steady_clock::now();
    game_->engine().Step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    if (took.count() > longest_step_.milliseconds) {
      // `steps_` has not been raised yet, so the first step is recorded as number 0.
      longest_step_ = {took.count(), SceneManager::GetActiveSceneName(), steps_};
    }
    ++steps_;
    server_.SetTime(WallClock::UtcNow());
    FailOnUnexpectedError();
  }
  if (Device::IsQuitting() && !may_quit) throw ScriptFailure("the game has quit");
}

// The obstacle returns an empty string once the way is clear, otherwise the reason that goes into
// the failure. It is asked before the first step and again after the last: a budget of 3 steps
// gives up to 4 checks.
void Playthrough::StepUntilClear(const Obstacle& obstacle) {
  EnsureStarted();
  for (int steps_left = ToInt(patience_seconds * kStepsPerSecond);; --steps_left) {
    const std::string reason = obstacle();
    if (reason.empty()) return;
    if (steps_left <= 0) throw ScriptFailure(fmt::format("after {} s, {}", patience_seconds, reason));
    Step();
  }
}

void Playthrough::PassTime(Milliseconds time) {
  // Moves the time on without running a frame. A running game counts from its own clock, a stopped
  // one from the time it was left at, and the server follows in both cases.
  stopped_at_ = (game_ ? WallClock::UtcNow() : stopped_at_) + time;
  if (game_) WallClock::SetVirtual(stopped_at_);
  server_.SetTime(stopped_at_);
}

Bitmap Playthrough::DrawFrame() {
  EnsureStarted();
  if (!window_) {
    Result<std::unique_ptr<Window>> opened = Window::OpenOffscreen(options_.screen_size);
    if (!opened) throw ScriptFailure(opened.error());
    window_ = std::move(*opened);
  }
  return Renderer::Instance().Capture();
}

void Playthrough::TakePicture(const std::string& name) {
  const Bitmap frame = DrawFrame();
  // The frame is drawn even when no folder is set, so a run without pictures still goes through
  // the drawing.
  if (options_.shots_folder.empty()) return;
  const Path file = options_.shots_folder / (name + ".png");
  if (!WriteFile(file, EncodePng(frame))) throw ScriptFailure("cannot write " + file.string());
}

void Playthrough::ExpectError(std::string text) { expected_errors_.push_back({std::move(text)}); }

void Playthrough::Finish() {
  // Stopping comes first, as an expected error may be logged only during shutdown.
  StopGame();
  for (const auto& [text, seen] : expected_errors_) {
    if (!seen) throw ScriptFailure(fmt::format("the expected error \"{}\" never came", text));
  }
}

bool Playthrough::HasLogged(LogLevel level, std::string_view text) const {
  return std::ranges::any_of(logged_,
                             [&](const auto& line) { return line.first == level && line.second.starts_with(text); });
}

void Playthrough::OnLogLine(const LogLine& line) {
  // Errors are not kept here, so `HasLogged` finds only Info and Warning lines.
  if (line.level == LogLevel::Info || line.level == LogLevel::Warning) logged_.emplace_back(line.level, line.Message());
  if (line.level != LogLevel::Error) return;
  bool expected = false;
  for (ExpectedError& error : expected_errors_) {
    // The loop goes on after a match, so one line can fulfil several expected texts.
    if (Contains(line.text, error.text)) expected = error.seen = true;
  }
  if (!expected) unexpected_errors_.push_back(line.text);
}

// Log lines are only gathered as they arrive, and the failure is thrown here, between steps or
// after a stop. The list is not emptied, so later checks fail with the same first error.
void Playthrough::FailOnUnexpectedError() const {
  if (!unexpected_errors_.empty()) throw ScriptFailure("the game logged an error: " + unexpected_errors_.front());
}

}  // namespace hexwatch::play
