// What the game asks of the machine it runs on. The window supplies the real desktop; without one the clipboard and the
// browser are only remembered, where a test can look at them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/geometry.h"
#include "engine/core/instances.h"

namespace hexwatch {

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual std::string Clipboard() { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
  virtual bool OpenUrl(const std::string& url) {
    opened_urls.push_back(url);
    return true;
  }
  // Where text is being typed, in screen pixels, or nothing when none is.
  virtual void SetTextInputArea(std::optional<Rect> /*area*/) {}  // NOLINT(performance-unnecessary-value-param)
  // The window's size in pixels, or the whole display.
  virtual void SetResolution(IVec2 size, bool full_screen) { resolutions.emplace_back(size, full_screen); }

  std::vector<std::string> opened_urls;
  std::vector<std::pair<IVec2, bool>> resolutions;

 private:
  std::string clipboard_;
};

struct UserFolders {
  // The XDG data and cache folders of `app_name`.
  static UserFolders Standard(std::string_view app_name);
  static UserFolders Under(const Path& folder) { return {folder, folder / "cache"}; }

  Path data;
  Path cache;
};

class Device {
 public:
  static Device& Instance() { return Shared<Device>(); }

  static std::string Clipboard() { return Instance().desktop->Clipboard(); }
  static void SetClipboard(const std::string& text) { Instance().desktop->SetClipboard(text); }
  // Refuses anything but an http or https address. No shell is involved.
  static bool OpenInBrowser(const std::string& url);
  // Turns typing and the input method on, with its candidates beside `area`.
  static void StartTextInput(Rect area) { Instance().desktop->SetTextInputArea(area); }
  static void StopTextInput() { Instance().desktop->SetTextInputArea(std::nullopt); }
  // A window that is not shown, such as one that only takes pictures, keeps its size.
  static void SetResolution(IVec2 size, bool full_screen) { Instance().desktop->SetResolution(size, full_screen); }

  static const Path& DataFolder() { return Instance().folders.data; }
  static const Path& CacheFolder() { return Instance().folders.cache; }
  // Two lower-case letters, such as "ja".
  static const std::string& Language() { return Instance().language; }
  static std::string OperatingSystem();
  static std::string Model();

  // The game ends after this step.
  static void Quit() { Instance().quitting_ = true; }
  static bool IsQuitting() { return Instance().quitting_; }

  // Whoever starts the game sets these.
  std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
  UserFolders folders;
  std::string language = "en";

 private:
  bool quitting_ = false;
};

// The user's language by the environment, as Device::Language has it.
std::string SystemLanguage();
// Empty when it is not set.
std::string EnvironmentVariable(const char* name);

}  // namespace hexwatch
