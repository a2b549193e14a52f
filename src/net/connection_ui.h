// What the game-server and payment connections show the player: the connecting indicator and the dialog of a fatal
// error. Without the common scene nothing is shown.
#pragma once

#include <string>

#include "data/master/localize.h"
#include "engine/core/delegate.h"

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

void ShowConnecting(bool visible);
void ShowConnectionError(const std::string& title, const std::string& message, Callback on_ok);
// Hides the developer window too.
void HideConnectionError();

}  // namespace hexwatch
