/*
 * Keeps one count, use_num, and moves it in steps of param_add_num between zero and the number
 * held. Init loads an item and returns to the main frame; the Use button picks the frame and lifts
 * the limit; plus, minus, Max and Min then change the count and refresh OK and the texts. Plus and
 * minus work from button-down and uiUpdate rather than from clicks, so a single tap is not counted
 * twice. The texts depend on current_frame, so the frame has to be changed before they are built.
 */
#include "scenes/outgame/warehouse/ui_item_info.h"

#include <algorithm>
#include <climits>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "scenes/outgame/warehouse/usable_items.h"

namespace hexwatch {
namespace {

constexpr int kUseSentence = 10008;
constexpr int kStaminaSentence = 10009;

using namespace usable_item;

int StaminaMax() {
  return MasterDataManager::GetUserStaminaMax(UserDataCalculator::GetPlayerLevel(UserDataManager::GetPlayerExp(), 0));
}

}  // namespace

void UIItemInfo::uiAwake() {
  UpdateLanguage();
  Hide();
}

// Reads the number back from the label that Init filled, so that label must hold a bare number.
// Text that does not parse counts as 0, which leaves nothing to use.
int UIItemInfo::HeldNum() const { return ParseInt(item_num_text->Text()).value_or(0); }

// An id without a master row still gives a window, with an empty name and description and no Use
// button.
void UIItemInfo::Init(int item_id) {
  param_item_id = item_id;
  param_add_num = 1;
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  const bool usable = item && item->major_category == kMajorCategory;
  const int middle = item ? item->middle_category : 0;
  param_stamina = item ? item->param : 0;
  // Scraps go in tens, so one press of plus moves the count from 0 to 10; other items keep the
  // step of 1.
  if (usable && middle == kScraps) param_add_num = kScrapStep;
  SetEnabledButton(usable && (middle == kStamina || middle == kScraps || middle == kUnits), false);

  const auto picture = ResourceManager::Instance().GetItemIcon(item_id);
  icon_image->SetSprite(picture);
  item_name_text->SetText(item ? item->Name() : "");
  const int held = UserDataManager::GetInventoryNum(item_id);
  item_num_text->SetText(std::to_string(held));
  item_info_text->SetText(item ? item->InfoText() + "\n" + item->FlavorText() : "");
  info_scroll_rect->ScrollToTop();
  use_frame_in_icon_image->SetSprite(picture);
  use_frame_in_have_num_text->SetText(std::to_string(held));

  use_num = held > param_add_num ? param_add_num : 0;
  ok_button->SetInteractable(use_num >= param_add_num);
  updateUseInfoText();
  changeFrame(Frame::MAIN);
}

void UIItemInfo::SetEnabledButton(bool use_use_button, bool use_detail_button) {
  use_button->object().SetActive(use_use_button);
  if (detail_button) detail_button->object().SetActive(use_detail_button);
}

// Both use frames sit in use_frame_obj, so it is active for either of them, and the inner objects
// tell them apart.
void UIItemInfo::changeFrame(Frame frame) {
  current_frame = frame;
  main_frame_obj->SetActive(frame == Frame::MAIN);
  if (detail_frame_obj) detail_frame_obj->SetActive(frame == Frame::DETAIL);
  use_frame_obj->SetActive(frame == Frame::USE_NORMAL || frame == Frame::USE_STAMINA);
  use_frame_in_normal_obj->SetActive(frame == Frame::USE_NORMAL);
  use_frame_in_stamina_obj->SetActive(frame == Frame::USE_STAMINA);
}

void UIItemInfo::AfterCountChange() {
  ok_button->SetInteractable(use_num >= param_add_num);
  updateUseInfoText();
  updateUseStaminaInfoText();
}

void UIItemInfo::UpdatePlusMinusButton(std::string_view btn_name) {
  if (btn_name == "PlusButton") {
    // The smallest of the three wins: with 30 scraps held, plus goes 10, 20, 30 and then stays at
    // 30.
    use_num = std::min({use_num + param_add_num, HeldNum(), use_max});
  } else if (btn_name == "MinusButton") {
    use_num = std::max(use_num - param_add_num, 0);
  } else {
    return;
  }
  AfterCountChange();
}

void UIItemInfo::updateUseInfoText() {
  use_frame_in_num_text->SetText(std::to_string(use_num));
  const std::string name = item_name_text->Text();
  if (current_frame == Frame::USE_STAMINA) {
    // The last argument is the total restored: 3 items of 50 give 150.
    use_frame_in_info_text->SetText(UiText(kStaminaSentence, name, use_num, use_num * param_stamina));
  } else if (current_frame == Frame::USE_NORMAL) {
    use_frame_in_info_text->SetText(UiText(kUseSentence, name, use_num));
  }
}

void UIItemInfo::updateUseStaminaInfoText() {
  if (current_frame != Frame::USE_STAMINA) return;
  const int stamina = UserDataManager::GetStamina();
  const std::string max_text = "/" + std::to_string(StaminaMax());
  use_frame_in_now_value_text->SetText(std::to_string(stamina));
  use_frame_in_now_max_value_text->SetText(max_text);
  // The value after use is not capped: stamina 40 with 3 items of 50 shows 190, even if the
  // maximum beside it is lower.
  use_frame_in_use_value_text->SetText(std::to_string(stamina + param_stamina * use_num));
  use_frame_in_use_max_value_text->SetText(max_text);
}

void UIItemInfo::UpdateLanguage() {
  // The base cannot rebuild the sentence, which is put together from the item's name and the
  // count.
  UIBase::UpdateLanguage();
  updateUseInfoText();
}

void UIItemInfo::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  const int held = HeldNum();
  if (name == "UseButton") {
    // Leaves the number held as the only limit. The field starts at 0, which would pin plus and
    // Max to zero.
    use_max = INT_MAX;
    const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(param_item_id);
    changeFrame(item && item->middle_category == kStamina ? Frame::USE_STAMINA : Frame::USE_NORMAL);
    updateUseInfoText();
    updateUseStaminaInfoText();
  } else if (name == "OKButton") {
    // Repeats the condition that enables OK, so that less than one step is not reported.
    if (use_num < param_add_num) return;
    CallAction(Action::Use, {{"UseItemID", param_item_id}, {"UseNum", use_num}, {"HaveNum", item_num_text->Text()}});
  } else if (name == "MaxButton") {
    use_num = std::min(use_max, held);
    AfterCountChange();
  } else if (name == "MinButton") {
    use_num = std::min({param_add_num, held, use_max});
    AfterCountChange();
  } else if (name == "CancelButton") {
    changeFrame(Frame::MAIN);
  } else if (name == "Mask") {
    if (current_frame != Frame::MAIN) return changeFrame(Frame::MAIN);
    Hide();
    CallAction(Action::Close);
  }
}

// Starts a hold and takes the first step at once, so a short tap counts without waiting for the
// interval. Other buttons are tracked too, but UpdatePlusMinusButton ignores their names.
void UIItemInfo::uiButtonDown(Button& button, EventTrigger&) {
  is_keep_down = true;
  is_keep_on_btn = true;
  keep_btn_name = button.name();
  keep_btn_time = WallClock::UtcNow();
  keep_btn_interval_ms = INTERVAL_MILLISECONDS;
  UpdatePlusMinusButton(keep_btn_name);
}

void UIItemInfo::uiButtonUp(Button&, EventTrigger&) {
  is_keep_down = false;
  is_keep_on_btn = false;
  keep_btn_name.clear();
}

void UIItemInfo::uiButtonEnter(Button& button, EventTrigger&) {
  if (is_keep_down && button.name() == keep_btn_name) is_keep_on_btn = true;
}

// Sliding off the button only pauses the repeat; it goes on when the pointer comes back, unless
// the button was released in between.
void UIItemInfo::uiButtonExit(Button& button, EventTrigger&) {
  if (is_keep_down && button.name() == keep_btn_name) is_keep_on_btn = false;
}

void UIItemInfo::uiUpdate() {
  if (!is_keep_down || !is_keep_on_btn) return;
  const DateTime now = WallClock::UtcNow();
  if (now - keep_btn_time < Milliseconds(keep_btn_interval_ms)) return;
  UpdatePlusMinusButton(keep_btn_name);
  keep_btn_time = now;
  // The waits shrink from 500 to 450, 400 and so on down to 50 ms. The test stops the subtraction
  // there, as a wait of 0 would step in every update.
  if (keep_btn_interval_ms > kShortestIntervalMilliseconds) keep_btn_interval_ms -= kShortestIntervalMilliseconds;
}

}  // namespace hexwatch
