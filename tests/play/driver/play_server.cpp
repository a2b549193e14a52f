/*
 * Keeps one local server for the playthrough, starting it on the first call that needs it. An
 * empty `url_` means it was never started, while a filled `url_` without `server_` means it was
 * stopped, and then only `Start` brings it back.
 */
#include "play/driver/play_server.h"

#include "play/driver/script.h"

namespace hexwatch::play {
namespace {

template <class T>
T OrFail(Result<T> result) {
  if (!result) throw ScriptFailure("the server says: " + result.error());
  return std::move(*result);
}

}  // namespace

PlayServer::PlayServer(Path data_folder, std::uint64_t seed, DateTime now)
    : now_(now),
      options_{.data_folder = std::move(data_folder), .clock = [this] { return now_.load(); }, .seed = seed} {}

void PlayServer::Start() {
  if (server_) return;
  server_ = OrFail(LocalServer::Start(options_));
  // Keeping the port lets a server started after `Stop` answer at the address the game already
  // holds.
  options_.port = server_->Port();
  url_ = server_->Url();
}

LocalServer& PlayServer::Running() {
  if (url_.empty()) Start();
  if (!server_) throw ScriptFailure("the server is stopped");
  return *server_;
}

std::string PlayServer::Url() { return url_.empty() ? Running().Url() : url_; }

std::string PlayServer::LaunchToken() {
  const bool is_stopped = !url_.empty() && !server_;
  return email_mode || is_stopped ? std::string() : OrFail(Running().IssueLocalToken());
}

void PlayServer::ChangeSwitches(const std::function<void(ServerSwitches&)>& change) {
  // The kept options change first, so a stopped server takes the switches up at its next start.
  change(options_.switches);
  if (server_) server_->ChangeSwitches([this](ServerSwitches& switches) { switches = options_.switches; });
}

void PlayServer::EditPlayer(const PlayerEdit& edit) { OrFail(Running().EditPlayer(edit)); }

}  // namespace hexwatch::play
