// Decides which servers the game talks to, and starts its own when it is told of none. docs/settings.md has the rules.
#pragma once

#include <memory>
#include <string>

#include "app/server_process.h"
#include "net/server_settings.h"

namespace hexwatch {

struct Servers {
  static constexpr const char* kSettingsFile = "settings.json";

  // `url` comes first, then `settings_file`, then a settings file in the data folder. Either may be empty.
  static Result<Servers> Choose(const std::string& url, Path settings_file, const Path& data_folder);

  // Empty unless the server is the game's own; the title then asks for an e-mail address and a password.
  std::string AccountToken() const { return own ? own->AccountToken() : std::string(); }

  ServerSettings settings;
  std::unique_ptr<ServerProcess> own;
};

}  // namespace hexwatch
