/*
 * Fills a list with stamina items and gems, keeps one chosen id and a count, and shows what using
 * them would bring. Init rebuilds all of it from the user data. After that an icon click goes
 * through OnItemClick and SelectItem, a press on plus or minus through UpdatePlusMinusButton, and
 * both end in UpdateValues, which redraws the numbers. While the window is shown, uiUpdate
 * refreshes the countdown, redraws when the stamina has changed and repeats a held button. Nothing
 * is spent here: OK only hands the id and the count to the host.
 */
#include "scenes/shared/ui_stamina_recovery.h"

#include <algorithm>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/scene/references.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "scenes/shared/item_icon_panel.h"

namespace hexwatch {
namespace {

constexpr int kRecoveryCategory = 1;
constexpr int kStaminaMiddleCategory = 1;
constexpr std::int64_t kRecoveryStepMs = 360000;

int StaminaMax() {
  return MasterDataManager::GetUserStaminaMax(UserDataCalculator::GetPlayerLevel(UserDataManager::GetPlayerExp()));
}

int ItemParam(int item_id) {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  // An id without master data counts as restoring nothing.
  return item ? item->param : 0;
}

}  // namespace

// Gems restore a fixed 100 each; for other items the amount is the master data's param.
int UIStaminaRecovery::RecoveryValue(int item_id) { return item_id == kGemItemId ? kGemRecovery : ItemParam(item_id); }

bool UIStaminaRecovery::Sort_LimitItem(const UserInventoryData& a, const UserInventoryData& b) {
  const bool a_limited = !a.expiring.empty();
  const bool b_limited = !b.expiring.empty();
  // An empty `expiring` means no time limit, and items with a limit go before those without.
  if (a_limited != b_limited) return a_limited;
  if (a_limited) {
    const auto a_end = Util::ConvDateTimeParse_UTC(a.expiring);
    const auto b_end = Util::ConvDateTimeParse_UTC(b.expiring);
    // Equal ends fall through to the item id below, which keeps the order steady.
    if (a_end && b_end && *a_end != *b_end) return *a_end < *b_end;
  } else if (const int a_value = RecoveryValue(a.item_id), b_value = RecoveryValue(b.item_id); a_value != b_value) {
    // Among items without a limit the weaker come first, so one that restores 10 stands above one
    // that restores 50.
    return a_value < b_value;
  }
  return a.item_id < b.item_id;
}

std::string UIStaminaRecovery::CountdownText(std::int64_t recovery_time_ms, std::int64_t now_ms) {
  // One step is added to the recovery time to get the end of the wait. With a time 65,000 ms in
  // the past, -65,000 + 360,000 leaves 295,000 ms, shown as "4:55"; a wait that is already over
  // stays at "0:00".
  const auto left = std::max<std::int32_t>(0, static_cast<std::int32_t>(recovery_time_ms - now_ms + kRecoveryStepMs));
  const int seconds = left / 1000;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void UIStaminaRecovery::uiAwake() {
  select_frame_rect_transform->SetActive(false);
  use_number_object->SetActive(false);
}

void UIStaminaRecovery::Init() {
  use_num_value = 0;
  makeItems();
  // -1 means no choice: no icon matches, so the frame is hidden and OK disabled. It comes after
  // makeItems because it searches the new icons.
  SelectItem(-1);
  // Noted here so that the next uiUpdate does not take the stamina just drawn for a change.
  before_stamina_value = UserDataManager::GetStamina();
  UpdateValues();
  updateAutoRecoveryMessage();
}

void UIStaminaRecovery::makeItems() {
  // SelectItem hangs the frame under the chosen icon. It must come back to the window before the
  // icons are destroyed, or it would go with its parent.
  select_frame_rect_transform->SetParent(&object());
  select_frame_rect_transform->SetActive(false);
  // The exchange empties the member list first, so an early return below leaves no handles to
  // destroyed icons.
  for (ItemIconPanel* icon : std::exchange(item_icon_list, {})) {
    if (icon) icon->object().Destroy();
  }
  std::optional<std::vector<UserInventoryData>> held =
      UserDataManager::GetInventoryPossessionList(std::vector<int>{kRecoveryCategory});
  // With nothing held at all, not even gems are offered.
  const auto& everything = UserDataManager::GetInventoryPossessionList();
  if (!everything || everything->empty()) return;
  std::vector<UserInventoryData> entries = held.value_or(std::vector<UserInventoryData>{});
  std::ranges::stable_sort(entries, &UIStaminaRecovery::Sort_LimitItem);
  for (const UserInventoryData& entry : entries) {
    const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(entry.item_id);
    // The inventory was asked for by main category only; the middle category narrows it to stamina
    // items.
    if (item && item->middle_category == kStaminaMiddleCategory && entry.amount > 0)
      AddEntry(entry.item_id, entry.amount, entry.expiring);
  }
  // Added after the sort, so gems stay last. They are listed even at a balance of 0, where
  // SelectItem keeps OK disabled.
  AddEntry(kGemItemId, static_cast<int>(UserDataManager::GetPlayerTotalSWL()), {});
}

void UIStaminaRecovery::AddEntry(int item_id, int amount, const std::string& expiring) {
  auto* icon = item_template.Instantiate<ItemIconPanel>(scroll_rect->content);
  icon->object().SetName("Item");
  icon->Init(item_id, true, true, true, expiring);
  icon->SetClickListener({this, &UIStaminaRecovery::OnItemClick});
  icon->SetGetTextVisible(false);
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  icon->SetName(item ? item->Name() : std::string());
  icon->SetNameColor(Color::White());
  icon->SetNum(amount);
  item_icon_list.emplace_back(icon);
}

void UIStaminaRecovery::SelectItem(int item_id) {
  select_item_id = item_id;
  const auto found = std::ranges::find_if(
      item_icon_list, [&](const Handle<ItemIconPanel>& icon) { return icon && icon->GetID() == item_id; });
  if (found == item_icon_list.end()) {
    select_frame_rect_transform->SetActive(false);
    ok_button->SetInteractable(false);
    return;
  }
  select_frame_rect_transform->SetParent(&(*found)->object());
  select_frame_rect_transform->transform().SetAnchoredPosition(select_frame_position);
  select_frame_rect_transform->SetActive(true);
  // Listed items have an amount above 0, so only gems need a check of the balance.
  ok_button->SetInteractable(item_id != kGemItemId || UserDataManager::GetPlayerTotalSWL() > 0);
}

void UIStaminaRecovery::OnItemClick(ItemIconPanel& icon) {
  // A second click on the chosen icon takes the choice back.
  SelectItem(icon.GetID() == select_item_id ? -1 : icon.GetID());
  // The count starts again at 1 with each click, or at 0 for gems when none are held.
  use_num_value = icon.GetNum() > 0 ? 1 : 0;
  item_max = icon.GetNum();
  UpdateValues();
}

void UIStaminaRecovery::UpdatePlusMinusButton(std::string_view button_name) {
  // The count stays between 1 and item_max: with 3 held, plus goes 1, 2, 3 and stops. At 0 of 0
  // neither button does anything, and other button names are ignored.
  if (button_name == "MinusButton" && use_num_value > 1) {
    --use_num_value;
  } else if (button_name == "PlusButton" && use_num_value < item_max) {
    ++use_num_value;
  } else {
    return;
  }
  UpdateValues();
}

void UIStaminaRecovery::UpdateValues() {
  const bool selected = select_item_id > 0;
  const int stamina = UserDataManager::GetStamina();
  // Two gems give 100 * 2 = 200, so a stamina of 35 is shown becoming 235. The sum is not cut at
  // the maximum.
  const int gain = selected ? RecoveryValue(select_item_id) * use_num_value : 0;
  stamina_value_text->SetText(std::to_string(stamina));
  recovery_stamina_value_text->SetText(std::to_string(stamina + gain));
  use_number_object->SetActive(selected);
  if (selected) use_num_text->SetText(std::to_string(use_num_value));
  info_text->SetText(selected ? UiText(kInfoTextNo, gain) : std::string());
}

void UIStaminaRecovery::updateAutoRecoveryMessage() {
  // At or above the maximum for the player's level there is nothing to wait for, so the countdown
  // is hidden.
  if (UserDataManager::GetStamina() >= StaminaMax()) {
    message_time_text->object().SetActive(false);
    return;
  }
  const std::string pattern = LocalizedText(EnumLocalize::Category::UI, kCountdownTextNo);
  if (!pattern.empty()) {
    message_time_text->SetText(FormatText(pattern, CountdownText(UserDataManager::GetStaminaRecoveryTime(),
                                                                 ConnectManager::GetServerTimeAtMilliseconds())));
  }
  message_time_text->object().SetActive(true);
}

void UIStaminaRecovery::uiUpdate() {
  if (!IsShow()) return;
  updateAutoRecoveryMessage();
  if (const int stamina = UserDataManager::GetStamina(); stamina != before_stamina_value) {
    before_stamina_value = stamina;
    UpdateValues();
  }
  // A held button steps through the same method as a press, so the same limits apply.
  if (const auto held = hold_.Due(Time::UnscaledNowMs())) UpdatePlusMinusButton(*held);
}

void UIStaminaRecovery::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  if (name == "Mask" || name == "CancelButton") {
    // Plus and minus are absent here because they already act on the press, in uiButtonDown.
    CallAction(Action::Close);
  } else if (name == "OKButton" && select_item_id > 0) {
    CallAction(Action::OK, {{"UseItemID", select_item_id}, {"UseNum", use_num_value}});
  }
}

void UIStaminaRecovery::uiButtonDown(Button& button, EventTrigger&) {
  UpdatePlusMinusButton(hold_.Press(button.object().name(), Time::UnscaledNowMs()));
}

void UIStaminaRecovery::uiButtonUp(Button&, EventTrigger&) { hold_.Release(); }
void UIStaminaRecovery::uiButtonEnter(Button& button, EventTrigger&) { hold_.Enter(button.object().name()); }
void UIStaminaRecovery::uiButtonExit(Button& button, EventTrigger&) { hold_.Exit(button.object().name()); }

}  // namespace hexwatch
