// What tests and developers can make the server do. Everything here is off in a server that the game starts.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace hexwatch {

struct ServerSwitches {
  bool debug_routes = false;
  bool maintenance = false;
  std::optional<std::string> ban_message;  // Every player is barred.
  std::string required_app_version;
  bool request_uninstall = false;
  std::string content_version;  // In place of the real one.
  std::chrono::seconds clock_shift{};
  bool skip_tutorial = false;  // New players have already cleared it.
};

}  // namespace hexwatch
