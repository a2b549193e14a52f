// The limit-break panel of the enhancement screen: the unit's current and next step, its shards held and needed, the
// coins and the chance of success. It checks coins first, then shards, and hands "LimitBreak" to the scene; the server
// decides whether the step succeeds.
#pragma once

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;

class UICharacterLimitBreak : public UIBase {
 public:
  enum class Action { Cancel, LimitBreak };

  static constexpr int kFirstShardItem = 90000;
  static constexpr int kLastShardItem = 99999;

  void Init(UnitID unit_id);
  static int getUseItemId(UnitID unit_id);
  void UpdateDisplay();
  void updateInfoText();
  void UIDialogActionListener(UIBase& dialog, std::string_view action_name, const Params& action_param);

  Handle<RichText> now_lv_value_text;
  Handle<RichText> after_lv_value_text;
  Handle<Image> item_icon_image;
  Handle<RichText> item_have_num_text;
  Handle<RichText> use_doller_num_text;
  Handle<RichText> rate_value_text;
  Handle<RichText> use_text;
  Handle<RichText> info_text;
  Handle<RichText> caution_text;
  Handle<Button> limit_break_button;
  DERIVED_FIELDS(UIBase, now_lv_value_text, after_lv_value_text, item_icon_image, item_have_num_text,
                 use_doller_num_text, rate_value_text, use_text, info_text, caution_text, limit_break_button)

 private:
  void uiAwake() override { Hide(); }
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void UpdateLanguage() override;
  std::string ItemName() const;

  UnitID param_character_id = UnitID{-1};
  int select_item_id = 0;
  int use_value = 0;
  int use_doller = 0;
};

}  // namespace hexwatch
