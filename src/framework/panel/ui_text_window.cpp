/*
 * Shows a long text and keeps the scrolled content as tall as that text, measuring it anew every
 * step.
 */
#include "framework/panel/ui_text_window.h"

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {

void UITextWindow::uiAwake() {
  scroll_text->SetText("");
  Hide();
}

void UITextWindow::SetTitle(std::string title) { title_text->SetText(std::move(title)); }

void UITextWindow::SetText(std::string text) {
  scroll_text->SetText(std::move(text));
  scroll_rect->content->transform().SetAnchoredPosition({});
}

void UITextWindow::uiUpdate() {
  Transform& content = scroll_rect->content->transform();
  content.SetSizeDelta({content.SizeDelta().x, scroll_text->PreferredHeight()});
}

void UITextWindow::uiButtonClick(Button& button) {
  if (button.name() != "OKButton") return;
  // Hiding first lets the listener show the window again from within the report.
  Hide();
  CallAction(Action::OK);
}

}  // namespace hexwatch
