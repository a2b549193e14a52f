// The game, account, payment and content servers in one, listening on this machine only. hexwatch-server runs one, and
// so do tests, in their own process. It answers on threads of its own from Start until it is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/result.h"
#include "server/switches.h"

namespace hexwatch {

// The server's insides have a namespace of their own: tests link them with the game, which has a party, a route and a
// player's state too.
namespace server {
class Player;
struct Masters;
}  // namespace server

using PlayerEdit = std::function<void(server::Player&, const server::Masters&)>;

struct ServerOptions {
  Path data_folder;
  int port = 0;  // 0: any free one.
  ServerSwitches switches;
  // Set by a server that the game starts for itself: then only calls that show it are answered.
  std::string owner_secret;

  // Unset, these are the built content, the system's clock and an unforeseeable seed. Tokens never come from the seed.
  std::shared_ptr<const server::Masters> masters;
  std::function<DateTime()> clock;  // Called on the server's threads.
  std::optional<std::uint64_t> seed;
};

class LocalServer {
 public:
  static constexpr const char* kDatabaseFile = "server.sqlite";

  static Result<std::unique_ptr<LocalServer>> Start(ServerOptions options);
  ~LocalServer();

  // "http://127.0.0.1:PORT/"
  const std::string& Url() const;
  int Port() const;

  // A token of the local account, with which whoever started this server plays without logging in.
  Result<std::string> IssueLocalToken();

  // For tests and developers.
  void ChangeSwitches(const std::function<void(ServerSwitches&)>& change);
  bool HasPlayer();
  // Edits the newest player, first making one for the local account when there is none. Answers the player's id.
  Result<std::string> EditPlayer(const PlayerEdit& edit);

 private:
  struct Parts;

  explicit LocalServer(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
};

}  // namespace hexwatch
