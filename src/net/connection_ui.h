// What the game-server and payment connections show the player: the connecting indicator and the dialog of a fatal
// error. The common scene fills in ConnectionScreen when it is made (framework/common/common_scene.cpp); without it
// nothing is shown.
#pragma once

#include <string>

#include "data/master/localize.h"
#include "engine/core/date_time.h"
#include "engine/core/delegate.h"
#include "engine/core/instances.h"

namespace hexwatch {

struct ErrorText {
  int number = -1;
  EnumLocalize::Category category = EnumLocalize::Category::ERROR;
};

struct ErrorTexts {
  std::string Title() const;
  std::string Message() const;

  ErrorText title;
  ErrorText message;
};

// The errors that both connections know.
inline constexpr ErrorTexts kFatalErrorTexts{{1}, {100000003}};
inline constexpr ErrorTexts kMaintenanceTexts{{2}, {100000002}};
inline constexpr ErrorTexts kChangeVersionTexts{{3}, {100000008}};
inline constexpr ErrorTexts kChangeMasterTexts{{4}, {100000005}};

// What the connections need of the screen. Each part does nothing, or answers false, while nothing fills it in.
struct ConnectionScreen {
  static ConnectionScreen& Instance() { return Shared<ConnectionScreen>(); }

  Delegate<void(bool visible)> show_connecting;
  // `on_ok` is called when the player confirms.
  Delegate<void(const std::string& title, const std::string& message, Callback on_ok)> show_error;
  // Also hides the developer window.
  Delegate<void()> hide_error;
  // The page of the web view, over the scene of the moment.
  Delegate<void(const std::string& url)> open_web_page;
  Delegate<bool()> is_web_page_open;
  // When the last log-in succeeded, by the server's clock.
  Delegate<void(DateTime utc)> note_login;
};

void ShowConnecting(bool visible);
void ShowConnectionError(const std::string& title, const std::string& message, Callback on_ok);
// Hides the developer window too.
void HideConnectionError();

}  // namespace hexwatch
