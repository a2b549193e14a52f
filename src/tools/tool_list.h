// The developer tools that `hexwatch --tool NAME` opens. None is reachable from the game itself.
#pragma once

#include <span>
#include <string_view>

namespace hexwatch {

struct ToolEntry {
  std::string_view name;
  std::string_view scene;
  bool after_log_in;  // after the start-up load and the log-in, or else straight after the notice
  std::string_view what;
};

std::span<const ToolEntry> Tools();
const ToolEntry* FindTool(std::string_view name);
// Has the game open the tool in place of the title, or of Home after the log-in.
void OpenAtStart(const ToolEntry& tool);

}  // namespace hexwatch
