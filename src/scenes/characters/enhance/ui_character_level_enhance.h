// The level-up panel of the enhancement screen: the player chooses how many of the four experience books to give, and
// sees the level, experience bar, stat gains and coin cost that this would give before "Levelup" goes to the scene. It
// never lets the choice go past what reaches the rank's top level. Plus and minus repeat, faster and faster, while
// held.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "framework/panel/hold_repeat.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class Slider;

// The chosen counts are the one state that the player edits; the preview follows from them, the
// unit and the master data.
class UICharacterLevelEnhance : public UIBase {
 public:
  enum class Action { Cancel, Levelup };

  // Sizes the arrays and bounds the button suffixes. SlotOf reads a single digit, so more than
  // nine slots would need another way of naming the buttons.
  static constexpr int kSlotCount = 4;
  static constexpr int EXP_ITEM_1_ID = 40000;
  static constexpr int EXP_ITEM_2_ID = 40001;
  static constexpr int EXP_ITEM_3_ID = 40002;
  static constexpr int EXP_ITEM_4_ID = 40003;
  // The position here is the slot, and the button suffix is the slot plus 1: "PlusButton_1" works
  // on item 40000. The stock, the choice and the keys given to the scene all follow this order.
  static constexpr std::array<int, kSlotCount> kExpItemIds = {EXP_ITEM_1_ID, EXP_ITEM_2_ID, EXP_ITEM_3_ID,
                                                              EXP_ITEM_4_ID};
  static constexpr int INTERVAL_MILLISECONDS = HoldRepeat::kFirstIntervalMs;

  void Init(UnitID character_id);
  // Experience from the whole current choice, over all slots.
  int calcAddExp() const;
  static int calcTotalUseDoller(int add_exp);
  // Also true when the unit sits exactly at its rank's top level, since no further book is of use
  // there.
  bool isOverLevel(int add_exp) const;
  // How many of the requested books still fit below the top level. The result is not limited by
  // the stock, so callers must cap it. A bad slot or a request of 0 or less gives 0.
  int calcItemNum(int item_index, int add_item_num) const;
  void UpdatePlusMinusButton(std::string_view btn_name);
  // A reference to the live array: it follows later presses and is valid only as long as the panel
  // exists.
  const std::array<int, kSlotCount>& UseCounts() const { return use_num_array; }

  Handle<RichText> use_doller_value_text;
  Handle<RichText> hp_value_text;
  Handle<RichText> add_hp_value_text;
  Handle<RichText> sum_hp_value_text;
  Handle<RichText> atk_value_text;
  Handle<RichText> add_atk_value_text;
  Handle<RichText> sum_atk_value_text;
  Handle<RichText> def_value_text;
  Handle<RichText> add_def_value_text;
  Handle<RichText> sum_def_value_text;
  Handle<RichText> res_value_text;
  Handle<RichText> add_res_value_text;
  Handle<RichText> sum_res_value_text;
  Handle<RichText> level_value_text;
  Handle<RichText> level_max_value_text;
  Handle<RichText> limit_break_text;
  Handle<RichText> add_exp_value_text;
  Handle<Slider> exp_slider;
  Handle<RichText> exp_value_text;
  Handle<RichText> next_exp_value_text;
  // Entry n of these three lists belongs to slot n. Lists shorter than four are allowed, as the
  // drawing loops check the size first.
  std::vector<Handle<Image>> use_item_icon_images;
  std::vector<Handle<RichText>> have_item_value_texts;
  std::vector<Handle<RichText>> use_item_value_texts;
  Handle<Button> levelup_button;
  Color enough_color;
  Color short_color;
  // Fields not named here are unknown to the macro, so a new widget handle belongs in this list as
  // well.
  DERIVED_FIELDS(UIBase, use_doller_value_text, hp_value_text, add_hp_value_text, sum_hp_value_text, atk_value_text,
                 add_atk_value_text, sum_atk_value_text, def_value_text, add_def_value_text, sum_def_value_text,
                 res_value_text, add_res_value_text, sum_res_value_text, level_value_text, level_max_value_text,
                 limit_break_text, add_exp_value_text, exp_slider, exp_value_text, next_exp_value_text,
                 use_item_icon_images, have_item_value_texts, use_item_value_texts, levelup_button, enough_color,
                 short_color)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void uiButtonDown(Button& button, EventTrigger& trigger) override;
  void uiButtonUp(Button& button, EventTrigger& trigger) override;
  void uiButtonEnter(Button& button, EventTrigger& trigger) override;
  void uiButtonExit(Button& button, EventTrigger& trigger) override;

  // Adds to the choice, caps it at the stock and redraws; count is expected to come from
  // calcItemNum, which keeps to the level limit.
  void AddToSlot(int slot, int count);
  void Refresh();
  void updateDisplay();
  void updateDoller();
  void updateUseItemNum();
  void updateLevelExp();
  void updateAddParamater();
  void updateLevelupButton();
  void OnLevelupButton();

  UnitID param_character_id = UnitID{-1};
  // For each slot the value stays between 0 and have_num_array. AddToSlot caps it above, and the
  // minus button stops at 0.
  std::array<int, kSlotCount> use_num_array{};
  std::array<int, kSlotCount> have_num_array{};
  // Fed by the four pointer events and polled in uiUpdate, so missing out one of them would leave
  // it with a wrong idea of what is held.
  HoldRepeat hold_;
};

}  // namespace hexwatch
