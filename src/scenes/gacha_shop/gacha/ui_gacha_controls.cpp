/*
 * Reports a click to the listener under the button's object name.
 */
#include "scenes/gacha_shop/gacha/ui_gacha_controls.h"

#include "engine/ui/button.h"

namespace hexwatch {

void UIGachaControls::uiButtonClick(Button& button) { CallAction(button.object().name()); }

}  // namespace hexwatch
