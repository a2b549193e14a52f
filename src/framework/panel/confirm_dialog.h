// A question whose buttons report their own object names. It stays up until its owner hides it, and keeps a number and
// a text for the owner to read back when the answer comes. Its message is the descendant "InfoText".
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class ConfirmDialog : public UIBase {
 public:
  void SetInfoText(std::string info);

  int DataInt() const { return data_int_; }
  void SetDataInt(int data) { data_int_ = data; }
  const std::string& DataString() const { return data_string_; }
  void SetDataString(std::string data) { data_string_ = std::move(data); }

 protected:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;

 private:
  Handle<RichText> info_text_;
  int data_int_ = 0;
  std::string data_string_;
};

}  // namespace hexwatch
