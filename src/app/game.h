// The whole game on one engine: made, it knows every component; started, it has loaded "Common", which brings up the
// rest. The program and the play driver both run one of these, and differ only in who steps it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "net/server_settings.h"

namespace hexwatch {

struct GameOptions {
  UserFolders folders;
  std::string device_language;
  std::uint64_t seed = 0;
  ServerSettings servers;
  std::string account_token;  // Empty: the title asks the player to log in.
  std::string tool;           // A developer tool to open in place of the game.
};

class Game {
 public:
  explicit Game(const GameOptions& options);

  // False when the built content is missing.
  [[nodiscard]] bool Start();

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace hexwatch
