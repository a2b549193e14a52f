// The controls over the draw's presentation: its skip button ("SkipAll"), reported by name.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class UIGachaControls : public UIBase {
 private:
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
