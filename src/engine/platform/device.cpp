/*
 * Answers questions about the machine from environment variables and uname, and passes web
 * addresses to the desktop set in Device.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

Path XdgFolder(const char* variable, std::string_view under_home) {
  // An unset variable gives an empty path, which is not absolute, so it falls back to the home
  // folder just as a relative one does.
  const Path folder = EnvironmentVariable(variable);
  return folder.is_absolute() ? folder : Path(EnvironmentVariable("HOME")) / under_home;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

UserFolders UserFolders::Standard(std::string_view app_name) {
  return {XdgFolder("XDG_DATA_HOME", ".local/share") / app_name, XdgFolder("XDG_CACHE_HOME", ".cache") / app_name};
}

bool Device::OpenInBrowser(const std::string& url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) && Instance().desktop->OpenUrl(url);
}

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return std::string(names.sysname) + ' ' + names.release;
}

std::string Device::Model() { return SystemNames().machine; }

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = EnvironmentVariable(variable);
    if (locale.empty()) continue;
    // The first variable that is set decides, even if unusable: "ja_JP.UTF-8" gives "ja", while
    // "C" gives "en".
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return code.size() == 2 ? ToLower(code) : "en";
  }
  return "en";
}

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace hexwatch
