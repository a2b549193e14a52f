#include "scenes/gacha_shop/shop/ui_credit_card.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "net/connect_manager.h"
#include "net/payment_connect_manager.h"

namespace hexwatch {
namespace {

std::string TwoDigits(int number) { return number < 10 ? "0" + std::to_string(number) : std::to_string(number); }

void ShowObject(const Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UICreditCardItem::Init(const ApiResponsePurchaseCard& card) {
  card_data = card;
  if (card_number) card_number->SetText(card.cardNo);
  if (limit_date_value) limit_date_value->SetText(card.expire);
  SetSelected(false);
}

void UICreditCardItem::SetSelected(bool selected) { ShowObject(select_object, selected); }

void UICreditCardItem::uiButtonClick(Button& button) {
  CallAction(button.object().name() == "DeleteButton" ? "Delete" : "Select");
}

void UICreditCard::uiAwake() {
  for (const auto& input : register_number_inputs)
    input->on_changed.Add({this, &UICreditCard::RegisterWindowInputFieldListener});
  register_security_code_input_field->on_changed.Add({this, &UICreditCard::RegisterWindowInputFieldListener});
  Hide();
}

int UICreditCard::FirstYear() { return SplitDateTime(ConnectManager::GetServerTimeAtDateTime_UTC()).year % 100; }

void UICreditCard::InitGMO(std::string tolvar_token, const ApiResponsePurchaseCardList& res) {
  param_tolvar_token = std::move(tolvar_token);
  param_gmo_purchase_card_list = res;
  is_back_list = !res.cards.empty();
  ChangeMode(is_back_list ? Mode::List : Mode::Register);
  UpdateLanguage();
}

void UICreditCard::ClearCardFields() {
  for (const auto& input : register_number_inputs) input->SetText("", Notify::No);
  register_month_value_input->SetText("", Notify::No);
  register_year_value_input->SetText("", Notify::No);
  register_security_code_input_field->SetText("", Notify::No);
  if (register_decision_button) register_decision_button->SetInteractable(false);
}

void UICreditCard::ChangeMode(Mode mode) {
  select_mode = mode;
  ShowObject(select_payment_window_object, mode == Mode::SelectPayment);
  ShowObject(register_window_object, mode == Mode::Register);
  ShowObject(list_window_object, mode == Mode::List);
  select_card_item = {};
  select_delete_card_item = {};
  if (mode == Mode::Register) {
    first_year_ = FirstYear();
    HidePickers();
    ClearCardFields();
    for (std::size_t i = 0; i < register_year_buttons.size(); ++i) {
      if (auto* label = register_year_buttons[i]->object().GetComponentInChildren<RichText>())
        label->SetText(TwoDigits(first_year_ + static_cast<int>(i)));
    }
  } else if (mode == Mode::List) {
    for (const auto& item : card_items_) {
      if (item) item->object().Destroy();
    }
    card_items_.clear();
    for (const ApiResponsePurchaseCard& card : param_gmo_purchase_card_list.cards) {
      auto* item = template_list_scroll_item_object.Instantiate<UICreditCardItem>(list_scroll_rect->content.get());
      if (!item) continue;
      item->object().SetName("CardItem");
      item->object().SetActive(true);
      item->Init(card);
      item->SetUIActionCallListener({this, &UICreditCard::ListItemListener});
      card_items_.emplace_back(item);
    }
    list_exe_button->SetInteractable(false);
  }
}

// The kept cards stand still with the rest of the window while a call is out.
bool UICreditCard::IsCallPending() {
  return ConnectManager::IsApiConnecting() || PaymentConnectManager::IsApiConnecting();
}

void UICreditCard::ListItemListener(UIBase& item, std::string_view action, const Params&) {
  if (IsCallPending()) return;
  const auto found = std::ranges::find_if(card_items_, [&](const auto& entry) { return entry.get() == &item; });
  if (found == card_items_.end()) return;
  if (action == "Delete") {
    select_delete_card_item = *found;
    return Report(Action::Remove_Card);
  }
  if (select_card_item) select_card_item->SetSelected(false);
  select_card_item = *found;
  select_card_item->SetSelected(true);
  list_exe_button->SetInteractable(true);
}

void UICreditCard::MonthItemListener(int no) {
  register_month_value_input->SetText(TwoDigits(no));
  ShowPicker(register_month_scroll_rect, false);
  updateRegisterWindowButton();
}

void UICreditCard::YearItemListener(int year) {
  register_year_value_input->SetText(TwoDigits(year));
  ShowPicker(register_year_scroll_rect, false);
  updateRegisterWindowButton();
}

void UICreditCard::updateRegisterWindowButton() {
  const auto filled = [](const Handle<InputField>& input) { return input && !input->Text().empty(); };
  const bool ready = std::ranges::all_of(register_number_inputs, filled) && filled(register_month_value_input) &&
                     filled(register_year_value_input) && filled(register_security_code_input_field);
  register_decision_button->SetInteractable(ready);
}

void UICreditCard::ShowPicker(const Handle<ScrollView>& picker, bool shown) {
  if (!picker) return;
  picker->object().SetActive(shown);
  if (shown) picker->content->transform().SetAnchoredPosition({0, 0});
}

void UICreditCard::HidePickers() {
  ShowPicker(register_month_scroll_rect, false);
  ShowPicker(register_year_scroll_rect, false);
}

std::string UICreditCard::GetRegisterCardNumber() const {
  std::string number;
  for (const auto& input : register_number_inputs) number += input->Text();
  return number;
}

std::string UICreditCard::GetRegisterCardLimit() const {
  return register_month_value_input->Text() + register_year_value_input->Text();
}

std::string UICreditCard::GetRegisterSecurityCode() const { return register_security_code_input_field->Text(); }
std::string UICreditCard::GetCardSeq() const { return select_card_item ? select_card_item->CardData().cardSeq : ""; }
std::string UICreditCard::GetDeleteCardSeq() const {
  return select_delete_card_item ? select_delete_card_item->CardData().cardSeq : "";
}
bool UICreditCard::GetIsCardRegister() const { return register_toggle && register_toggle->IsOn(); }

void UICreditCard::uiButtonClick(Button& button) {
  // While a call is out, the window stands still: a cancel now would lose a payment that goes through.
  if (IsCallPending()) return;
  const std::string& name = button.object().name();
  const bool month_shown = register_month_scroll_rect && register_month_scroll_rect->object().IsActive();
  const bool year_shown = register_year_scroll_rect && register_year_scroll_rect->object().IsActive();
  if (const auto month =
          std::ranges::find_if(register_month_buttons, [&](const auto& entry) { return entry.get() == &button; });
      month != register_month_buttons.end())
    return MonthItemListener(static_cast<int>(month - register_month_buttons.begin()) + 1);
  if (const auto year =
          std::ranges::find_if(register_year_buttons, [&](const auto& entry) { return entry.get() == &button; });
      year != register_year_buttons.end())
    return YearItemListener(static_cast<int>(year - register_year_buttons.begin()) + first_year_);

  if (name == "GMO_Button") return Report(Action::GMO_Select);
  if (name == "PayPal_Button") return Report(Action::PayPal_Select);
  if (name == "UnionPay_Button") return Report(Action::UnionPay_Select);
  if (name == "SelectPayment_CancelButton") {
    Hide();
    return Report(Action::Cancel);
  }
  if (name == "RegisterButton") return ChangeMode(Mode::Register);
  if (name == "DecisionButton") {
    HidePickers();
    return Report(Action::Register_Payment);
  }
  if (name == "Register_CancelButton") {
    if (is_back_list) return ChangeMode(Mode::List);
    HidePickers();
    Hide();
    return Report(Action::Register_Cancel);
  }
  if (name == "ExeButton") return Report(Action::List_Payment);
  if (name == "List_CancelButton") {
    Hide();
    return Report(Action::List_Cancel);
  }
  // Without a card marked for removal there is nothing to send.
  if (name == "RemoveButton") {
    if (select_delete_card_item) Report(Action::Remove_Card);
    return;
  }
  if (name == "Month" || (name == "MonthPlusButton" && !month_shown)) {
    ShowPicker(register_month_scroll_rect, true);
    return ShowPicker(register_year_scroll_rect, false);
  }
  if (name == "MonthPlusButton") return ShowPicker(register_month_scroll_rect, false);
  if (name == "Year" || (name == "YearPlusButton" && !year_shown)) {
    ShowPicker(register_year_scroll_rect, true);
    return ShowPicker(register_month_scroll_rect, false);
  }
  if (name == "YearPlusButton") return ShowPicker(register_year_scroll_rect, false);
  if (name == "Mask" || name == "RegisterWindow") HidePickers();
}

}  // namespace hexwatch
