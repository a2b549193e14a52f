/*
 * Fills a text prompt and turns its two buttons into reports, reading the field only when the OK
 * button is clicked.
 */
#include "framework/panel/ui_text_input.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void UITextInput::Init(std::string title, std::string_view input_string, std::string placeholder_string) {
  title_text->SetText(std::move(title));
  placeholder_text->SetText(std::move(placeholder_string));
  input_field->SetText(input_string);
}

void UITextInput::uiButtonClick(Button& button) {
  if (button.name() == "CancelButton") {
    CallAction(Action::Cancel);
  } else if (button.name() == "OKButton") {
    // Nothing is checked here, so the listener has to expect an empty text.
    CallAction(Action::Change, {{"text", input_field->Text()}});
  }
}

}  // namespace hexwatch
