// The OK or Yes-No dialog, of which the common scene owns the one that the whole game shares. It reports "OK", "Yes",
// "No" or "Debug", and forgets its listener when it is hidden.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class UIDialog : public UIBase {
 public:
  enum class Mode { OK_ONLY, YES_NO };
  enum class Action { OK, NO, YES, Debug };

  static std::string_view GetActionName(Action action);

  void Init(Mode mode);
  void SetTitle(std::string title);
  void SetInfo(std::string info);
  // Whether it hides itself after reporting an answer.
  void SetAutoClose(bool use_auto) { use_auto_close_ = use_auto; }
  void ShowDebugButton(std::string button_text);
  void HideDebugButton();

  Handle<RichText> title_text;
  Handle<RichText> info_text;
  Handle<Button> negative_button;
  Handle<Button> positive_button;
  Handle<RichText> negative_button_text;
  Handle<RichText> positive_button_text;
  Handle<Button> debug_button;
  Handle<RichText> debug_button_text;
  DERIVED_FIELDS(UIBase, title_text, info_text, negative_button, positive_button, negative_button_text,
                 positive_button_text, debug_button, debug_button_text)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiHide() override { SetUIActionCallListener(nullptr); }
  void uiButtonClick(Button& button) override;

  void Answer(Action action);

  Mode mode_ = Mode::OK_ONLY;
  bool use_auto_close_ = false;
};

}  // namespace hexwatch
