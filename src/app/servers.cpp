/*
 * Settles the server settings from the first source that applies, and returns them together with
 * the server process if the game had to start one. With makes the result from parsed settings, or
 * puts the name of their source before the error.
 */
#include "app/servers.h"

namespace hexwatch {
namespace {

Result<Servers> With(Result<ServerSettings> settings, const std::string& source,
                     std::unique_ptr<ServerProcess> own = {}) {
  if (!settings) return Failure{source + ": " + settings.error()};
  return Servers{std::move(*settings), std::move(own)};
}

}  // namespace

Result<Servers> Servers::Choose(const std::string& url, Path settings_file, const Path& data_folder) {
  if (!url.empty()) return With(ServerSettings::ForServer(url), "--server");

  std::error_code unreadable;
  // The folder is searched only when no file was named, and a check that fails with an error
  // counts as no file.
  if (settings_file.empty() && std::filesystem::exists(data_folder / kSettingsFile, unreadable))
    settings_file = data_folder / kSettingsFile;
  if (!settings_file.empty()) {
    const std::optional<std::string> text = ReadFile(settings_file);
    if (!text) return Failure{"Cannot read " + settings_file.string() + "."};
    return With(ServerSettings::Parse(*text), settings_file);
  }

  Result<std::unique_ptr<ServerProcess>> own = ServerProcess::Start(data_folder / "server");
  if (!own) return Failure{own.error()};
  Result<ServerSettings> settings = ServerSettings::ForServer((*own)->Url());
  // Calls to the game's own server must show this secret, so it travels with the settings.
  if (settings) settings->owner_secret = (*own)->OwnerSecret();
  // The result takes over the process and keeps it running; if the settings are bad, With drops
  // it, which stops the server.
  return With(std::move(settings), "The local server", std::move(*own));
}

}  // namespace hexwatch
