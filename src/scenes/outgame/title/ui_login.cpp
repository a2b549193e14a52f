/*
 * Empties both fields on waking and answers a click on LoginButton, and on no other button, with
 * the Login action.
 */
#include "scenes/outgame/title/ui_login.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace hexwatch {

void UILogin::uiAwake() {
  input_mail->SetText("");
  input_pass->SetText("");
}

void UILogin::uiButtonClick(Button& button) {
  if (button.name() != "LoginButton") return;
  CallAction(Action::Login, {{"EMail", input_mail->Text()}, {"Pass", input_pass->Text()}});
}

}  // namespace hexwatch
