// The real server of a playthrough, in this process, on the script's virtual time and seed. It starts when it is first
// needed and stays up across restarts of the game.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "server/local_server.h"

namespace hexwatch::play {

class PlayServer {
 public:
  PlayServer(Path data_folder, std::uint64_t seed, DateTime now);

  void SetTime(DateTime now) { now_ = now; }

  // Starting again brings back the same port, data and switches.
  void Start();
  void Stop() { server_.reset(); }

  std::string Url();
  // Empty in `email_mode`, and while the server is stopped.
  std::string LaunchToken();
  void ChangeSwitches(const std::function<void(ServerSwitches&)>& change);
  bool HasPlayer() { return Running().HasPlayer(); }
  // Makes the player first when there is none.
  void EditPlayer(const PlayerEdit& edit);

  bool email_mode = false;

 private:
  LocalServer& Running();

  std::atomic<DateTime> now_;
  ServerOptions options_;
  std::string url_;
  std::unique_ptr<LocalServer> server_;
};

}  // namespace hexwatch::play
