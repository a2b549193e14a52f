// The shop's payment window, in three modes: the choice of how to pay, the form for a new card (number in four groups,
// month and year from pickers, security code, and whether to keep the card), and the list of kept cards. It collects
// the choice and reports it; the shop reads the entered values back and sends them. Card data lives only in the
// fields, which are emptied when the window hides, when a payment has been answered and whenever the form opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/panel/ui_base.h"
#include "net/api/payment_responses.h"

namespace hexwatch {

class InputField;
class ScrollView;
class Toggle;

// One kept card of the list: it reports "Select" and "Delete".
class UICreditCardItem : public UIBase {
 public:
  void Init(const ApiResponsePurchaseCard& card);
  void SetSelected(bool selected);
  const ApiResponsePurchaseCard& CardData() const { return card_data; }

  Handle<RichText> card_number;
  Handle<RichText> limit_date_value;
  Handle<GameObject> select_object;
  DERIVED_FIELDS(UIBase, card_number, limit_date_value, select_object)

 private:
  void uiButtonClick(Button& button) override;

  ApiResponsePurchaseCard card_data;
};

class UICreditCard : public UIBase {
 public:
  enum class Action {
    Register_Payment = 0,
    List_Payment = 1,
    GMO_Select = 2,
    PayPal_Select = 3,
    UnionPay_Select = 4,
    Register_Cancel = 5,
    List_Cancel = 6,
    Cancel = 7,
    Remove_Card = 8,
  };
  enum class Mode { SelectPayment = 0, Register = 1, List = 2 };

  // The year picker starts at the server's current year, two digits: a card that has run out is no choice.
  static int FirstYear();

  void Init(int product_id) { param_product_id = product_id; }
  int ProductID() const { return param_product_id; }
  void SetProductID(int product_id) { param_product_id = product_id; }
  void InitGMO(std::string tolvar_token, const ApiResponsePurchaseCardList& res);
  void ChangeMode(Mode mode);
  Mode GetMode() const { return select_mode; }
  // Forgets whatever card data the form holds.
  void ClearCardFields();

  const std::string& GetTolvarToken() const { return param_tolvar_token; }
  const std::string& GetNextToken() const { return param_gmo_purchase_card_list.next_token; }
  const std::vector<ApiResponsePurchaseCard>& GetCardList() const { return param_gmo_purchase_card_list.cards; }
  std::string GetRegisterCardNumber() const;
  std::string GetRegisterCardLimit() const;
  std::string GetRegisterSecurityCode() const;
  std::string GetCardSeq() const;
  std::string GetDeleteCardSeq() const;
  bool GetIsCardRegister() const;

  Handle<GameObject> register_window_object;
  Handle<GameObject> list_window_object;
  Handle<GameObject> select_payment_window_object;
  std::vector<Handle<InputField>> register_number_inputs;
  Handle<InputField> register_month_value_input;
  Handle<InputField> register_year_value_input;
  Handle<ScrollView> register_month_scroll_rect;
  Handle<ScrollView> register_year_scroll_rect;
  std::vector<Handle<Button>> register_month_buttons;  // In the month picker, in order.
  std::vector<Handle<Button>> register_year_buttons;   // In the year picker, in order.
  Handle<InputField> register_security_code_input_field;
  Handle<Button> register_decision_button;
  Handle<Toggle> register_toggle;
  Handle<ScrollView> list_scroll_rect;
  Template template_list_scroll_item_object;
  Handle<Button> list_exe_button;
  DERIVED_FIELDS(UIBase, register_window_object, list_window_object, select_payment_window_object,
                 register_number_inputs, register_month_value_input, register_year_value_input,
                 register_month_scroll_rect, register_year_scroll_rect, register_month_buttons, register_year_buttons,
                 register_security_code_input_field, register_decision_button, register_toggle, list_scroll_rect,
                 template_list_scroll_item_object, list_exe_button)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiHide() override { ClearCardFields(); }
  void uiButtonClick(Button& button) override;

  static bool IsCallPending();
  void ListItemListener(UIBase& item, std::string_view action, const Params& params);
  void MonthItemListener(int no);
  void YearItemListener(int year);
  void RegisterWindowInputFieldListener(const std::string&) { updateRegisterWindowButton(); }
  void updateRegisterWindowButton();
  void ShowPicker(const Handle<ScrollView>& picker, bool shown);
  void HidePickers();
  void Report(Action action) { CallAction(action); }

  Mode select_mode = Mode::SelectPayment;
  int first_year_ = 0;  // Of the year picker's first entry, from the last time the form opened.
  bool is_back_list = false;
  int param_product_id = 0;
  std::string param_tolvar_token;
  ApiResponsePurchaseCardList param_gmo_purchase_card_list;
  std::vector<Handle<UICreditCardItem>> card_items_;
  Handle<UICreditCardItem> select_card_item;
  Handle<UICreditCardItem> select_delete_card_item;
};

}  // namespace hexwatch
