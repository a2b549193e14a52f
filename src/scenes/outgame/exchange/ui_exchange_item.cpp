/*
 * Draws one offer of the exchange and works out how often it can still be taken. Init stores the
 * offer with the number left and calls UpdateDisp, which sets the pictures and texts and decides
 * whether the row is open, used up or not yet started. Only an open row can be tapped, which
 * reports "Select"; the panel then reads the offer and its limit back from the row.
 */
#include "scenes/outgame/exchange/ui_exchange_item.h"

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kLeftText = 45;

bool IsNotOpenYet(const std::string& available_start) {
  if (Util::IsOpenBound(available_start)) return false;
  // A start that cannot be parsed does not lock the offer. The comparison uses the server's time,
  // so the device clock has no say.
  const std::optional<DateTime> start = Util::ConvDateTimeParse_UTC(available_start);
  return start && ConnectManager::GetServerTimeAtDateTime_UTC() < *start;
}

}  // namespace

std::shared_ptr<Sprite> UIExchangeItem::CostPicture(const ApiResponseMasterEvent* event, int necessary_item_id) {
  if (event && necessary_item_id == event->token_item_id) {
    // Without a token picture, the token's ordinary item icon is used instead.
    if (auto token = MasterDataManager::GetEventExchangeTokenIcon()) return token;
  }
  return ResourceManager::Instance().GetItemIcon(necessary_item_id);
}

void UIExchangeItem::uiAwake() {
  // The pictures stay hidden until UpdateDisp has given them their sprites.
  item_icon->object().SetActive(false);
  use_item_icon->object().SetActive(false);
  for (RichText* text : {item_num_text.get(), item_name_text.get(), item_exchange_num_text.get(), use_num_text.get()}) {
    text->SetText("");
  }
}

void UIExchangeItem::Init(const ApiResponseMasterEventExchangeItem& item, int exchange_num) {
  param_item = item;
  param_exchange_num = exchange_num;
  param_event_id = item.event_id;
  UpdateDisp();
}

const ApiResponseMasterEvent* UIExchangeItem::GetEventData() const {
  return MasterDataManager::GetEventData(param_event_id);
}

void UIExchangeItem::UpdateDisp() {
  item_icon->SetSprite(ResourceManager::Instance().GetItemIcon(param_item.reward_item_id));
  item_icon->object().SetActive(true);
  use_item_icon->SetSprite(CostPicture(GetEventData(), param_item.necessary_item_id));
  use_item_icon->object().SetActive(true);
  item_num_text->SetText(std::to_string(param_item.reward_item_qty));
  const ApiResponseMasterItemData* reward = MasterDataManager::GetItemData(param_item.reward_item_id);
  item_name_text->SetText(reward ? reward->Name() : "");
  use_num_text->SetText(std::to_string(param_item.necessary_item_qty));
  // For such an offer param_exchange_num has no meaning, so neither the text nor the test below
  // may use it.
  const bool unlimited = param_item.max_exchange_count == kNoLimit;
  item_exchange_num_text->SetText(UiText(kLeftText) + ":" + (unlimited ? "∞" : std::to_string(param_exchange_num)));

  // Cleared first because only one of the three branches shows the lock.
  lock_object->SetActive(false);
  // Tested before the start date: a used-up offer gets the mask without the lock, even if its
  // period has not begun.
  if (!unlimited && param_exchange_num <= 0) {
    mask_object->SetActive(true);
    frame_button->SetInteractable(false);
  } else if (IsNotOpenYet(param_item.available_start)) {
    mask_object->SetActive(true);
    lock_object->SetActive(true);
    frame_button->SetInteractable(false);
  } else {
    mask_object->SetActive(false);
    frame_button->SetInteractable(true);
  }
  UpdateLanguage();
}

int UIExchangeItem::GetExchangeMaxNum() const {
  const int held = UserDataManager::GetInventoryNum(param_item.necessary_item_id);
  // Whole exchanges only: 100 held at a price of 30 gives 3. A price of 0 gives 0, which also
  // avoids dividing by zero.
  const int stock = param_item.necessary_item_qty == 0 ? 0 : held / param_item.necessary_item_qty;
  if (param_item.max_exchange_count == kNoLimit) return stock;
  // If the stock would pay for 3 but only 2 are left, the answer is 2.
  return std::min(param_exchange_num, stock);
}

void UIExchangeItem::uiButtonClick(Button& button) {
  if (button.name() == "Frame") CallAction(Action::Select);
}

}  // namespace hexwatch
