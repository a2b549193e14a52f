// Chooses the display language: three toggles in one group, and OK, which reports "OK" with "SelectLanguage" set to
// "JP", "EN" or "CN".
#pragma once

#include <array>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Toggle;

class UISelectLanguage : public UIBase {
 public:
  enum class Action { OK };

  void ShowMask() { mask_object->SetActive(true); }
  void HideMask() { mask_object->SetActive(false); }

  Handle<GameObject> mask_object;
  std::array<Handle<Toggle>, 3> toggle_array;  // Japanese, English, Chinese.
  DERIVED_FIELDS(UIBase, mask_object, toggle_array)

 private:
  void uiAwake() override { Hide(); }
  void uiShow() override;
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
