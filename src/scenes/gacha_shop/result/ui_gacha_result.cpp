/*
 * Reports a pressed button to the listener under its object's name.
 */
#include "scenes/gacha_shop/result/ui_gacha_result.h"

#include "engine/ui/button.h"

namespace hexwatch {

void UIGachaResult::uiButtonClick(Button& button) { CallAction(button.object().name()); }

}  // namespace hexwatch
