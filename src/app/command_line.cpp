/*
 * Turns the program's arguments into a CommandLine with CLI11, whose options write straight into
 * the fields of the result. The names that --tool accepts and its help text are both built from
 * Tools(), so a new entry there needs no change here.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "tools/tool_list.h"

namespace hexwatch {

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine line;
  CLI::App parser("Hexwatch: gather your watch and hold the line.", "hexwatch");
  parser.set_version_flag("--version", "hexwatch " HEXWATCH_VERSION);
  parser.add_option("--data-dir", line.data_dir, "Keep all files here instead of in the XDG folders")->type_name("DIR");
  parser.add_option("--server", line.server_url, "Use this hexwatch-server instead of starting one")->type_name("URL");
  parser.add_option("--settings", line.settings_file, "Use the servers that this file names")->type_name("FILE");
  std::string tools = "Open a developer tool:";
  std::vector<std::string> names;
  for (const ToolEntry& tool : Tools()) {
    tools += "\n  " + std::string(tool.name) + ": " + std::string(tool.what);
    names.emplace_back(tool.name);
  }
  parser.add_option("--tool", line.tool, tools)->type_name("NAME")->check(CLI::IsMember(names));
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // This prints the help, the version or the error and gives the process's exit code: 0 for
    // --help and --version, another number for wrong arguments.
    line.exit_code = parser.exit(error);
  }
  return line;
}

}  // namespace hexwatch
