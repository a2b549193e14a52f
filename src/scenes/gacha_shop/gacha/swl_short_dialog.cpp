/*
 * Passes the clicked button's object name on as the action, so renaming a button object changes
 * what listeners receive.
 */
#include "scenes/gacha_shop/gacha/swl_short_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void SwlShortDialog::SetInfoText(const std::string& text) { info_text->SetText(text); }

void SwlShortDialog::uiButtonClick(Button& button) { CallAction(button.object().name()); }

}  // namespace hexwatch
