// The result overlay's panel: a tap anywhere ("BG") and the skip button ("Skip"), reported by their names.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class UIGachaResult : public UIBase {
 private:
  void uiAwake() override { Show(); }
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
