/*
 * Fills in the gem totals and builds the purchase list by cloning a template row into the scroll
 * view. The rows are remembered so that the next list can remove them first.
 */
#include "scenes/outgame/setting/ui_swl_window.h"

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/panel/localize_rich_text.h"

namespace hexwatch {

// Looks only at direct children that have a RichText. Those with other names keep their text but
// still get their font updated if they are localized.
void UISWLWindow::LimitSWLItem::Init(GameObject& row, int amount, const std::string& date_text) {
  obj = &row;
  for (const auto& child : row.children()) {
    auto* text = child->GetComponent<RichText>();
    if (!text) continue;
    if (child->name() == "SWLValue") text->SetText(std::to_string(amount));
    if (child->name() == "LimitDate") text->SetText(date_text);
    if (auto* localized = child->GetComponent<LocalizeRichTextUI>()) localized->UpdateFont();
  }
}

void UISWLWindow::uiAwake() {
  template_item_object->SetActive(false);
  detail_window_object->SetActive(false);
  Hide();
}

void UISWLWindow::SetSWL(std::int64_t paid, std::int64_t free) {
  // With 300 paid and 50 free, the three texts read 350, 300 and 50.
  swl_text_array[0]->SetText(std::to_string(paid + free));
  swl_text_array[1]->SetText(std::to_string(paid));
  swl_text_array[2]->SetText(std::to_string(free));
}

void UISWLWindow::AllClearItems() {
  // The member is emptied before the loop, so it never holds rows that are already destroyed.
  for (LimitSWLItem& item : std::exchange(limit_swl_item_list, {})) {
    if (item.obj) item.obj->Destroy();
  }
}

void UISWLWindow::MakeSwlListItems(const std::optional<ApiResponseStone>& stones) {
  AllClearItems();
  param_response_stones = stones;
  // Without a value the list stays empty, as the old rows are already gone.
  if (!stones) return;
  for (const ApiResponsePaymentStone& stone : stones->payments) {
    GameObject& row = template_item_object->Clone(scroll_rect->content.get());
    // The template has been inactive since uiAwake, so the row is switched on explicitly.
    row.SetActive(true);
    row.SetName("Item");
    limit_swl_item_list.emplace_back().Init(row, stone.current_amount, stone.expired_at);
  }
}

void UISWLWindow::uiButtonClick(Button& button) {
  static constexpr ButtonAction kActions[] = {
      {"OKButton", "OK"}, {"DetailButton", "Detail"}, {"DetailOKButton", "DetailOK"}};
  CallButtonAction(button, kActions);
}

}  // namespace hexwatch
