// A small pop-up about one item: its name, how much of it the player holds, and its description in a scroll view. The
// backdrop reports "Mask", on which the opener hides it. For pseudo-items the held amount is the currency, money or
// stamina that they stand for.
#pragma once

#include <string>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class ScrollView;

class UISimpleItemInfo : public UIBase {
 public:
  enum class Action { Mask };

  // What the pop-up shows as held: empty for a pseudo-item that stands for nothing countable.
  static std::string HeldText(int item_id);

  // Fills the pop-up and scrolls to the top; the opener shows it afterwards.
  void Init(int item_id);

  Handle<ScrollView> scroll_rect;
  Handle<RichText> item_name_text;
  Handle<RichText> have_value_text;
  Handle<RichText> description_text;
  float scroll_margin = 10;  // Below the description's text.
  DERIVED_FIELDS(UIBase, scroll_rect, item_name_text, have_value_text, description_text, scroll_margin)

 private:
  void uiAwake() override { Hide(); }
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  float scroll_height_ = 0;
};

}  // namespace hexwatch
