// Asks for one line of text. It reports "Cancel", or "Change" with the parameter "text", and stays up either way.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class InputField;

class UITextInput : public UIBase {
 public:
  enum class Action { Cancel, Change };

  void Init(std::string title, std::string_view input_string, std::string placeholder_string);

  Handle<RichText> title_text;
  Handle<RichText> placeholder_text;
  Handle<InputField> input_field;
  DERIVED_FIELDS(UIBase, title_text, placeholder_text, input_field)

 private:
  void uiAwake() override { Hide(); }
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
