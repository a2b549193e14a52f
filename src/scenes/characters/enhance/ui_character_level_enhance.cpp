/*
 * Turns button presses into a choice of experience books and previews what that choice would do.
 * Init clears the choice, reads the stock and draws the whole panel; after that a press changes
 * use_num_array and Refresh redraws what depends on it. The preview is computed again from those
 * counts and the user's data each time, so no running total has to be kept in step. Held plus and
 * minus buttons go through hold_, which uiUpdate polls. Confirming checks the coins and passes the
 * books to the scene; the user's own data is not changed here.
 */
#include "scenes/characters/enhance/ui_character_level_enhance.h"

#include <algorithm>
#include <cmath>

#include "assets/resource_manager.h"
#include "battle/units/unit_parameters.h"
#include "data/character_master.h"
#include "data/enhancement_costs.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "scenes/characters/enhance/enhance_numbers.h"

namespace hexwatch {
namespace {

constexpr int kShortOfCoinsText = 16004;

// "PlusButton_3" is slot 2 of the family "PlusButton_"; anything else is no slot.
int SlotOf(std::string_view name, std::string_view family) {
  // Exactly one character may follow the family, so "PlusButton_" and "PlusButton_12" are both
  // refused, and the last character is known to be the suffix.
  if (!name.starts_with(family) || name.size() != family.size() + 1) return -1;
  const int slot = name.back() - '1';
  // The range check also covers other characters: '0' gives -1 and '5' gives 4, and neither is a
  // slot.
  return slot >= 0 && slot < UICharacterLevelEnhance::kSlotCount ? slot : -1;
}

// For the books, param is the experience that one of them gives. An item without master data
// counts as 0 and so adds nothing.
int ExpOfItem(int item_id) {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  return item ? item->param : 0;
}

// Rounds up, so any fraction becomes a whole point: a growth of 0.5 on a share of 25 is 12.5 and
// gives 13.
int LimitBreakBonus(int limit_break, int pattern, float share) {
  const float growth = CharacterMaster::Instance().GetLimitBreakGrowthParam(limit_break, pattern);
  return static_cast<int>(std::ceil(growth * share));
}

}  // namespace

void UICharacterLevelEnhance::uiAwake() {
  RegisterTextFixedSizeObject(level_max_value_text.get(), FixedType::WIDTH, &limit_break_text->object(),
                              ChildLinkDirection::LINK_RIGHT);
  // The panel starts hidden, and Init only fills it; showing it is a separate call.
  Hide();
}

void UICharacterLevelEnhance::Init(UnitID character_id) {
  param_character_id = character_id;
  // The choice must be cleared and the stock read before updateDisplay, which draws from both
  // arrays. The stock is a snapshot, so Init has to run again once books have been spent.
  use_num_array.fill(0);
  for (int slot = 0; slot < kSlotCount; ++slot)
    have_num_array[slot] = UserDataManager::GetInventoryNum(kExpItemIds[slot]);
  updateDisplay();
}

// If the first book gave 100 and the third 1000, the counts {2, 0, 1, 0} would add 1200.
int UICharacterLevelEnhance::calcAddExp() const {
  int total = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) total += ExpOfItem(kExpItemIds[slot]) * use_num_array[slot];
  return total;
}

// The price depends on the experience added alone, not on which books supply it.
int UICharacterLevelEnhance::calcTotalUseDoller(int add_exp) { return ExpUpCost(add_exp); }

bool UICharacterLevelEnhance::isOverLevel(int add_exp) const {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  // Missing data answers "at the top", which makes calcItemNum return 0, so no book can be added
  // for such a unit.
  if (!owned || !master) return true;
  return CharacterDataCalcurator::GetCharacterLv(param_character_id, owned->Exp, owned->PromotionNum, add_exp) >=
         master->GetMaxLevel(owned->PromotionNum);
}

int UICharacterLevelEnhance::calcItemNum(int item_index, int add_item_num) const {
  if (item_index < 0 || item_index >= kSlotCount) return 0;
  const int per_item = ExpOfItem(kExpItemIds[item_index]);
  // Starts from what all four slots already give, because they share the same room below the top
  // level.
  int exp = calcAddExp();
  if (add_item_num <= 0) return 0;
  int count = 0;
  // The level is tested before each book, so the last one may overshoot but none follows it. With
  // 250 experience missing and books of 100, the sum goes 100, 200, 300 and the result is 3. The
  // stock is not looked at here; AddToSlot does that. A book worth 0 still ends the loop through
  // the count.
  while (count < add_item_num && !isOverLevel(exp)) {
    exp += per_item;
    ++count;
  }
  return count;
}

void UICharacterLevelEnhance::AddToSlot(int slot, int count) {
  // Keeps the choice within the stock, whatever count the caller worked out.
  use_num_array[slot] = std::min(use_num_array[slot] + count, have_num_array[slot]);
  Refresh();
}

// Serves both the first press and the repeats while held. A name outside the two families changes
// nothing.
void UICharacterLevelEnhance::UpdatePlusMinusButton(std::string_view btn_name) {
  if (const int slot = SlotOf(btn_name, "PlusButton_"); slot >= 0) {
    // At the top level calcItemNum gives 0, so a held plus button simply stops counting.
    if (const int count = calcItemNum(slot, 1); count > 0) AddToSlot(slot, count);
  } else if (const int minus = SlotOf(btn_name, "MinusButton_"); minus >= 0) {
    // Taking books away needs no level check, only the floor at 0.
    if (use_num_array[minus] > 0) --use_num_array[minus];
    Refresh();
  }
}

// Plus and minus are missing here on purpose of the flow: they act when the button goes down, and
// handling the click too would count one press twice.
void UICharacterLevelEnhance::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  if (name == "OKButton") return OnLevelupButton();
  if (name == "CancelButton") return CallAction(Action::Cancel);
  if (name == "ResetButton") {
    use_num_array.fill(0);
    return Refresh();
  }
  if (const int slot = SlotOf(name, "MaxButton_"); slot >= 0) {
    // Asks for the whole stock even if part of it is already chosen. With 10 held and 4 chosen,
    // calcItemNum may return 10, and AddToSlot cuts 14 back to 10.
    if (const int count = calcItemNum(slot, have_num_array[slot]); count > 0) AddToSlot(slot, count);
  } else if (const int slot_min = SlotOf(name, "MinButton_"); slot_min >= 0) {
    use_num_array[slot_min] = 0;
    Refresh();
  }
}

void UICharacterLevelEnhance::uiButtonDown(Button& button, EventTrigger&) {
  // The first step happens at once, and later ones come from uiUpdate. Other buttons pass through
  // here too and drop out in SlotOf. Press and Due must read the same clock; the unscaled one
  // keeps the repeat rate independent of the game's time scale.
  UpdatePlusMinusButton(hold_.Press(button.name(), Time::UnscaledNowMs()));
}

void UICharacterLevelEnhance::uiButtonUp(Button&, EventTrigger&) { hold_.Release(); }
void UICharacterLevelEnhance::uiButtonEnter(Button& button, EventTrigger&) { hold_.Enter(button.name()); }
void UICharacterLevelEnhance::uiButtonExit(Button& button, EventTrigger&) { hold_.Exit(button.name()); }

void UICharacterLevelEnhance::uiUpdate() {
  // Takes at most one step per update, however long the frame lasted.
  if (const auto held = hold_.Due(Time::UnscaledNowMs())) UpdatePlusMinusButton(*held);
}

// Covers what depends on the chosen counts. The unit's present stats, the icons and the stock are
// drawn in updateDisplay alone. The order is free, since each step works from the counts and not
// from another step's result.
void UICharacterLevelEnhance::Refresh() {
  updateDoller();
  updateUseItemNum();
  updateLevelExp();
  updateAddParamater();
  updateLevelupButton();
}

void UICharacterLevelEnhance::updateDisplay() {
  const UnitParameters parameters(param_character_id);
  updateDoller();
  updateLevelExp();
  hp_value_text->SetText(std::to_string(parameters.MaxHP));
  atk_value_text->SetText(std::to_string(parameters.Attack));
  def_value_text->SetText(std::to_string(parameters.Defense));
  res_value_text->SetText(FormatNumber(parameters.Resistance));
  updateAddParamater();
  updateUseItemNum();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot < static_cast<int>(use_item_icon_images.size()))
      use_item_icon_images[slot]->SetSprite(ResourceManager::Instance().GetItemIcon(kExpItemIds[slot]));
    if (slot < static_cast<int>(have_item_value_texts.size()))
      have_item_value_texts[slot]->SetText("×" + std::to_string(have_num_array[slot]));
  }
  updateLevelupButton();
}

void UICharacterLevelEnhance::updateDoller() {
  const int cost = calcTotalUseDoller(calcAddExp());
  use_doller_value_text->SetText(std::to_string(cost));
  // Having exactly the cost is enough.
  use_doller_value_text->SetColor(UserDataManager::GetDoller() < cost ? short_color : enough_color);
}

void UICharacterLevelEnhance::updateUseItemNum() {
  for (int slot = 0; slot < kSlotCount && slot < static_cast<int>(use_item_value_texts.size()); ++slot)
    use_item_value_texts[slot]->SetText(std::to_string(use_num_array[slot]));
}

void UICharacterLevelEnhance::updateLevelExp() {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  const int add_exp = calcAddExp();
  add_exp_value_text->SetText(std::to_string(add_exp));
  // Without data, the added experience is still shown and the other fields keep their former
  // contents.
  if (!owned || !master) return;
  // The bar describes the unit after the books, so the level and slider shown are a preview and
  // not the present state.
  const ExpBar bar = ExpBarAfter(param_character_id, owned->Exp, owned->PromotionNum, add_exp);
  exp_value_text->SetText(std::to_string(bar.exp));
  next_exp_value_text->SetText(std::to_string(bar.next));
  // The range comes first, because the preview may lie in another level whose bounds differ from
  // those set before.
  exp_slider->SetRange(static_cast<float>(bar.min), static_cast<float>(bar.max));
  exp_slider->SetValue(static_cast<float>(bar.value));
  level_value_text->SetText(std::to_string(bar.level));
  level_max_value_text->SetText(std::to_string(master->GetMaxLevel(owned->PromotionNum)));
  limit_break_text->SetText("+" + std::to_string(owned->LimitBreakNum));
  // Hidden at 0, so the "+0" set above does not show.
  limit_break_text->object().SetActive(owned->LimitBreakNum > 0);
}

void UICharacterLevelEnhance::updateAddParamater() {
  // Everything is cleared first, since the returns below and the unchanged stats rely on it.
  // Otherwise gains from an earlier choice would stay on screen.
  for (RichText* text :
       {add_hp_value_text.get(), add_atk_value_text.get(), add_def_value_text.get(), add_res_value_text.get()}) {
    text->SetText("");
    text->object().SetActive(false);
  }
  for (RichText* text :
       {sum_hp_value_text.get(), sum_atk_value_text.get(), sum_def_value_text.get(), sum_res_value_text.get()})
    text->object().SetActive(false);

  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  if (!owned || !master) return;
  using Calc = CharacterDataCalcurator;
  const UnitID unit = param_character_id;
  const int p = owned->PromotionNum;
  const int level_now = Calc::GetCharacterLv(unit, owned->Exp, p, 0);
  const int level_after = Calc::GetCharacterLv(unit, owned->Exp, p, calcAddExp());
  // Experience that does not reach the next level changes no stat, so there is nothing to show.
  if (level_after == level_now) return;

  const UnitParameters now(unit);
  // The calculator takes the present experience and a number of levels on top. Going from level 10
  // to 13 gives an offset of 3.
  const int offset = level_after - level_now;
  int hp = Calc::GetCharacterHp(unit, owned->Exp, p, offset);
  int attack = Calc::GetCharacterAttack(unit, owned->Exp, p, offset);
  int defense = Calc::GetCharacterDefense(unit, owned->Exp, p, offset);
  // Looked up by rank alone, with no level offset, so the chosen books do not affect it.
  const float resistance = master->GetRegist(p);
  // The bonus is added to the calculated values so that they can be compared with those in
  // UnitParameters; without it, the difference would mix values with and without the bonus.
  if (now.mBrkLevel > 0) {
    hp += LimitBreakBonus(now.mBrkLevel, master->Rank1_HpLimitPattern, master->HpLimit);
    attack += LimitBreakBonus(now.mBrkLevel, master->Rank1_AtkLimitPattern, master->AtkLimit);
    defense += LimitBreakBonus(now.mBrkLevel, master->Rank1_DefLimitPattern, master->DefLimit);
  }
  // With 500 before and 530 after, the two texts read "+30" and "=530".
  const auto show_gain = [](RichText& add, RichText& sum, const std::string& gain, const std::string& after) {
    add.SetText("+" + gain);
    sum.SetText("=" + after);
    add.object().SetActive(true);
    sum.object().SetActive(true);
  };
  // Each entry is value after, value before, gain text, total text. The loop unpacks them in this
  // order, and swapping the two numbers would compile but turn the sign of the gain.
  const std::array gains = {std::tuple{hp, now.MaxHP, add_hp_value_text.get(), sum_hp_value_text.get()},
                            std::tuple{attack, now.Attack, add_atk_value_text.get(), sum_atk_value_text.get()},
                            std::tuple{defense, now.Defense, add_def_value_text.get(), sum_def_value_text.get()}};
  for (const auto& [after, before, add, sum] : gains) {
    if (after != before) show_gain(*add, *sum, std::to_string(after - before), std::to_string(after));
  }
  if (resistance != now.Resistance)
    show_gain(*add_res_value_text, *sum_res_value_text, FormatNumber(resistance - now.Resistance),
              FormatNumber(resistance));
}

void UICharacterLevelEnhance::updateLevelupButton() {
  // Looks at the books only. A player short of coins can still press the button and is told why in
  // OnLevelupButton.
  levelup_button->SetInteractable(std::ranges::any_of(use_num_array, [](int count) { return count > 0; }));
}

void UICharacterLevelEnhance::OnLevelupButton() {
  const int cost = calcTotalUseDoller(calcAddExp());
  if (UserDataManager::GetDoller() < cost)
    return CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(kShortOfCoinsText), {}, true);
  Params levelup;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The keys count from 1, so slot 0 becomes "exp_item_id_1" and "exp_item_num_1". Slots with a
    // count of 0 are passed along too.
    levelup.Set("exp_item_id_" + std::to_string(slot + 1), kExpItemIds[slot]);
    levelup.Set("exp_item_num_" + std::to_string(slot + 1), use_num_array[slot]);
  }
  CallAction(Action::Levelup, levelup);
}

}  // namespace hexwatch
