// Asks for an account's address and password, and reports "Login" with "EMail" and "Pass" just as they were typed.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class InputField;

class UILogin : public UIBase {
 public:
  enum class Action { Login };

  Handle<InputField> input_mail;
  Handle<InputField> input_pass;
  DERIVED_FIELDS(UIBase, input_mail, input_pass)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
