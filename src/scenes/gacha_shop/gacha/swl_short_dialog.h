// Says that there are not enough gems for a draw, and offers the shop ("SwlShortOK") or closing ("SwlShortCancel").
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class SwlShortDialog : public UIBase {
 public:
  void SetText(const std::string& text);

  Handle<RichText> info_text;
  DERIVED_FIELDS(UIBase, info_text)

 private:
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
