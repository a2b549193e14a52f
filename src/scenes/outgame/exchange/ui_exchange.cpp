/*
 * Shows an event's offers as cloned rows and lets the player pick a count for one of them. Init
 * stores the event and the counts already taken, then builds the rows; a row's "Select" action
 * stores it as select_exchange_item and opens the detail panel. The count buttons change
 * current_num within the limit given by that row, and ExchangeButton reports the result to the
 * listener. The panel sends nothing itself: its owner carries out the exchange and calls Init
 * again with new counts.
 */
#include "scenes/outgame/exchange/ui_exchange.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "scenes/outgame/exchange/ui_exchange_item.h"

namespace hexwatch {
namespace {

constexpr int kHeldText = 10007;

// Either SWL id gives the same total, and the dollar amount has its own getter; other ids are
// looked up in the inventory.
std::int64_t HeldOf(int item_id) {
  if (item_id == MasterConstants::ITEM_SWL_FREE_ID || item_id == MasterConstants::ITEM_SWL_ID) {
    return UserDataManager::GetPlayerTotalSWL();
  }
  if (item_id == MasterConstants::ITEM_DOLLER_ID) return UserDataManager::GetDoller();
  return UserDataManager::GetInventoryNum(item_id);
}

}  // namespace

void UIExchange::uiAwake() {
  // The template only serves to be cloned and must not appear as a row itself.
  template_item->object().SetActive(false);
  for (RichText* text : {info_text.get(), desc_text.get(), token_item_num_text.get()}) text->SetText("");
  detail_exchange_num_text->SetText("0");
  detail_panel_object->SetActive(false);
}

// Also called after each exchange, so it has to replace everything the previous call left. The id
// and the counts are stored first because makeScrollViewItem reads them from the fields.
void UIExchange::Init(int event_id, const std::vector<ApiItemExchange>& item_exchanges) {
  param_event_id = event_id;
  const ApiResponseMasterEvent* event = MasterDataManager::GetEventData(event_id);
  param_event_data = event ? std::optional(*event) : std::nullopt;
  param_item_exchanges = item_exchanges;
  top_image->SetSprite(MasterDataManager::GetEventExchangeTopImage());
  token_item_icon->SetSprite(MasterDataManager::GetEventExchangeTokenIcon());
  // For an unknown event the texts stay as they are, and UpdateTokenNum shows 0.
  if (param_event_data) {
    using enum UserSettingData::Language;
    const auto language = UserDataManager::GetSettingData().language;
    const ApiResponseMasterEvent& data = *param_event_data;
    info_text->SetText(language == JP   ? data.exchange_text_ja
                       : language == CN ? data.exchange_text_zh
                                        : data.exchange_text_en);
    desc_text->SetText(language == JP   ? data.description_text_ja
                       : language == CN ? data.description_text_zh
                                        : data.description_text_en);
  }
  detail_panel_object->SetActive(false);
  makeScrollViewItem();
  UpdateTokenNum();
}

void UIExchange::AllClearScrollViewItem() {
  // The list is emptied before the rows are destroyed, so it does not go on holding handles to
  // them.
  for (UIExchangeItem* row : std::exchange(exchange_item_list, {})) {
    if (row) row->object().Destroy();
  }
}

void UIExchange::makeScrollViewItem() {
  AllClearScrollViewItem();
  for (const ApiResponseMasterEventExchangeItem& offer :
       MasterDataManager::GetEventExchangeItemDataArray(param_event_id)) {
    UIExchangeItem& row = Clone(*template_item, scroll_rect->content.get());
    row.object().SetName("Offer");
    // The template was switched off in uiAwake, so its clone has to be switched on.
    row.object().SetActive(true);
    row.SetUIActionCallListener({this, &UIExchange::ExchangeItemActionListener});
    const auto taken = std::ranges::find_if(param_item_exchanges, [&](const ApiItemExchange& state) {
      // Sort alone is not enough, as the counts may include those of other events.
      return state.event_id == offer.event_id && state.sort == offer.sort;
    });
    // No entry means that the player has not taken this offer yet.
    const int exchanged = taken != param_item_exchanges.end() ? taken->exchanged_count : 0;
    // With a limit of 10 and 3 taken, 7 are left. For an offer without a limit the row ignores
    // this number.
    row.Init(offer, offer.max_exchange_count - exchanged);
    exchange_item_list.emplace_back(&row);
  }
}

void UIExchange::UpdateTokenNum() {
  token_item_num_text->SetText(
      std::to_string(param_event_data ? UserDataManager::GetInventoryNum(param_event_data->token_item_id) : 0));
}

void UIExchange::ExchangeItemActionListener(UIBase& panel, std::string_view action, const Params&) {
  auto* row = dynamic_cast<UIExchangeItem*>(&panel);
  if (!row || action != "Select") return;
  select_exchange_item = row;
  ShowDetailPanel(*row);
}

void UIExchange::ShowDetailPanel(const UIExchangeItem& row) {
  const ApiResponseMasterEventExchangeItem& item = row.GetItemData();
  detail_item_icon->SetSprite(ResourceManager::Instance().GetItemIcon(item.reward_item_id));
  // Uses the row's own rule for the cost picture, so the list and the panel show the same one.
  const auto cost = UIExchangeItem::CostPicture(row.GetEventData(), item.necessary_item_id);
  detail_use_item_icon->SetSprite(cost);
  detail_use_item_icon_small->SetSprite(cost);
  have_value_text->SetText(UiText(kHeldText) + std::to_string(HeldOf(item.reward_item_id)));
  const ApiResponseMasterItemData* reward = MasterDataManager::GetItemData(item.reward_item_id);
  const std::string name = reward ? reward->Name() : "";
  detail_item_name_text->SetText(name);
  detail_get_item_name_text->SetText(name);
  detail_item_info_text->SetText(reward ? reward->InfoText() : "");
  detail_use_item_num_text->SetText(std::to_string(item.necessary_item_qty));
  detail_get_item_num_text->SetText(std::to_string(item.reward_item_qty));
  // Each opening starts again from zero with the exchange button off, so a count chosen for
  // another offer is not carried over.
  current_num = 0;
  detail_exchange_num_text->SetText("0");
  detail_sum_num_text->SetText("0");
  detail_exchange_button->SetInteractable(false);
  detail_panel_object->SetActive(true);
}

int UIExchange::MaxNum() const { return select_exchange_item ? select_exchange_item->GetExchangeMaxNum() : 0; }

void UIExchange::UpdateUseNum() {
  const int cost = select_exchange_item ? select_exchange_item->GetItemData().necessary_item_qty : 0;
  detail_exchange_num_text->SetText(current_num > 0 ? std::to_string(current_num) : "0");
  // At a price of 30, a count of 4 shows 120.
  detail_sum_num_text->SetText(current_num > 0 ? std::to_string(current_num * cost) : "0");
}

void UIExchange::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  if (name == "PlusButton") {
    // Stops at the limit: with MaxNum() at 3, a tap at 3 stays at 3. With a limit of 0 the count
    // stays 0 and the exchange button stays off.
    current_num = std::min(current_num + 1, MaxNum());
    detail_exchange_button->SetInteractable(current_num > 0);
  } else if (name == "MinusButton") {
    if (--current_num <= 0) {
      current_num = 0;
      detail_exchange_button->SetInteractable(false);
    }
  } else if (name == "MaxButton") {
    current_num = MaxNum();
    detail_exchange_button->SetInteractable(current_num > 0);
  } else if (name == "MinButton") {
    current_num = 0;
    detail_exchange_button->SetInteractable(false);
  } else if (name == "ExchangeButton") {
    if (current_num > 0 && select_exchange_item) {
      CallAction(Action::Exchange, {{"SORT", select_exchange_item->GetItemData().sort}, {"COUNT", current_num}});
    }
    return;
  } else if (name == "Mask") {
    // Only hides the panel; the selection and the count remain until a row is tapped again.
    detail_panel_object->SetActive(false);
    return;
  } else if (name == "BackButton") {
    return CallAction(Action::Back);
  } else if (name == "HomeButton") {
    return CallAction(Action::Home);
  } else {
    return;
  }
  // Reached by the four count buttons alone, since the other branches return.
  UpdateUseNum();
}

}  // namespace hexwatch
