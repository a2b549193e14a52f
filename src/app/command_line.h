// The game's command line.
#pragma once

#include <optional>
#include <string>

namespace hexwatch {

struct CommandLine {
  static CommandLine Parse(int argc, const char* const* argv);

  // Set when there is nothing more to do: the help or the version was printed, or the arguments were wrong.
  std::optional<int> exit_code;
  std::string data_dir;
  std::string server_url;
  std::string settings_file;
  std::string tool;  // a developer tool to open
};

}  // namespace hexwatch
