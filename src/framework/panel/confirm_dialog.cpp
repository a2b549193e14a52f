/*
 * Finds its message text and hides itself on waking, then reports each click as an action named
 * after the button's object.
 */
#include "framework/panel/confirm_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {

void ConfirmDialog::uiAwake() {
  info_text_ = Util::FindChildRichTextUIByName(object(), "InfoText");
  Hide();
}

void ConfirmDialog::SetInfoText(std::string info) { info_text_->SetText(std::move(info)); }

void ConfirmDialog::uiButtonClick(Button& button) { CallAction(button.name()); }

}  // namespace hexwatch
