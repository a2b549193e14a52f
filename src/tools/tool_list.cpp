/*
 * Looks up a tool by its name in a fixed table and notes its scene in the shared LaunchOptions,
 * where the start-up can read it.
 */
#include "tools/tool_list.h"

#include <algorithm>

#include "engine/core/instances.h"
#include "framework/common/common_scene.h"

namespace hexwatch {
namespace {

// Names must be unique, since the search stops at the first match. The table is static, so entries
// and views handed out stay valid.
constexpr ToolEntry kTools[] = {
    {"pixel-checker", "PixelChecker", false, "checks a folder of sprite files and plays their actions"},
    {"logs", "LogWindows", false, "the two log windows; Shift+L opens and closes the text log"},
    {"sound", "SoundTest", false, "steps through the names of the music and the sound effects"},
    {"web", "WebviewTest", false, "a web page with back, forward and its cookies' names"},
    {"debug", "DebugTools", true, "grants units and items, resets the log-in bonus (needs the developer routes)"},
    {"assets", "AssetLoadTest", true, "loads and releases downloaded pictures and layouts"},
    {"skills", "SkillTable", true, "dumps the skill table, reads it back from a sheet, writes definition files"},
};

}  // namespace

std::span<const ToolEntry> Tools() { return kTools; }

// The match is exact and case-sensitive: "web" finds the WebviewTest scene, "Web" gives null.
const ToolEntry* FindTool(std::string_view name) {
  const auto found = std::ranges::find(kTools, name, &ToolEntry::name);
  return found == std::end(kTools) ? nullptr : &*found;
}

// Opens nothing itself, so it must run before the options are read.
void OpenAtStart(const ToolEntry& tool) {
  LaunchOptions& launch = Shared<LaunchOptions>();
  launch.tool_scene = tool.scene;
  launch.tool_after_log_in = tool.after_log_in;
}

}  // namespace hexwatch
