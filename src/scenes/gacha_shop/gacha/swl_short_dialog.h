// Says that there are not enough gems for a draw, and offers the shop ("SwlShortOK") or closing ("SwlShortCancel").
#pragma once

#include <string>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class SwlShortDialog : public UIBase {
 public:
  void SetInfoText(const std::string& text);
  // Two values a caller may leave with the dialog.
  void SetDataInt(int value) { mDataInt = value; }
  void SetDataString(std::string value) { mDataString = std::move(value); }
  int DataInt() const { return mDataInt; }
  const std::string& DataString() const { return mDataString; }

  Handle<RichText> info_text;
  DERIVED_FIELDS(UIBase, info_text)

 private:
  void uiAwake() override { Hide(); }
  void uiButtonClick(Button& button) override;

  int mDataInt = 0;
  std::string mDataString;
};

}  // namespace hexwatch
