// A window with a long text that scrolls. Its button hides it and then reports "OK".
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class ScrollView;

class UITextWindow : public UIBase {
 public:
  enum class Action { OK };

  void SetTitle(std::string title);
  // Also scrolls back to the top.
  void SetText(std::string text);
  void ShowMask() { mask_object->SetActive(true); }
  void HideMask() { mask_object->SetActive(false); }

  Handle<GameObject> mask_object;
  Handle<RichText> title_text;
  Handle<ScrollView> scroll_rect;
  Handle<RichText> scroll_text;
  DERIVED_FIELDS(UIBase, mask_object, title_text, scroll_rect, scroll_text)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
