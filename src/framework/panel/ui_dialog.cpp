/*
 * Fills in a dialog's captions and turns clicks, told apart by the button's object name, into
 * named actions. Init decides which buttons show and, through mode_, whether the positive one
 * means Yes or OK. Both answers go through Answer, which may also hide the dialog, while the debug
 * button reports and leaves it open.
 */
#include "framework/panel/ui_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

std::string_view UIDialog::GetActionName(Action action) {
  // Indexed by the enumerator's value, so the names must keep the order of Action.
  constexpr std::string_view kNames[] = {"OK", "No", "Yes", "Debug"};
  return kNames[static_cast<int>(action)];
}

void UIDialog::uiAwake() {
  HideDebugButton();
  Hide();
}

// The captions are the same in every language, so they also serve before any text has been downloaded.
void UIDialog::Init(Mode mode) {
  mode_ = mode;
  negative_button->object().SetActive(mode == Mode::YES_NO);
  positive_button->object().SetActive(true);
  negative_button_text->SetText("No");
  positive_button_text->SetText(mode == Mode::YES_NO ? "Yes" : "OK");
}

void UIDialog::SetTitle(std::string title) { title_text->SetText(std::move(title)); }
void UIDialog::SetInfo(std::string info) { info_text->SetText(std::move(info)); }

void UIDialog::ShowDebugButton(std::string button_text) {
  debug_button->object().SetActive(true);
  debug_button_text->SetText(std::move(button_text));
}

void UIDialog::HideDebugButton() { debug_button->object().SetActive(false); }

void UIDialog::uiButtonClick(Button& button) {
  if (button.name() == "PositiveButton") {
    Answer(mode_ == Mode::YES_NO ? Action::YES : Action::OK);
  } else if (button.name() == "NegativeButton") {
    Answer(Action::NO);
  } else if (button.name() == "DebugButton") {
    CallAction(GetActionName(Action::Debug));
  }
}

void UIDialog::Answer(Action action) {
  // The report comes before hiding, since uiHide drops the listener.
  CallAction(GetActionName(action));
  if (use_auto_close_) Hide();
}

}  // namespace hexwatch
