/*
 * Builds a queue of presentations from the pending log-in bonuses and plays it from the front, one
 * step per update, or fills the same queue for a preview. Init chooses between the two, and the
 * front entry of login_bonus_data_list is what updateSheet draws and updateGetEffect plays. While
 * is_get_effect is set, uiUpdate drives the steps held in get_effect_seq, which leave the item
 * display to a separate effect scene and wait for it or for a tap. The stored pending data is
 * emptied only after the last entry has been played.
 */
#include "scenes/outgame/home/ui_login_bonus.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/scene/scene_manager.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

using Data = UILoginBonus::LoginBonusData;
using DataType = Data::DataType;

struct Place {
  int item_id = 0;
  int qty = 0;
};

// Returns the filled places of a rewards pack in their order; an item id of 0 or less counts as an
// empty place. A pack without a master row gives an empty list, so callers must cope with no
// places.
std::vector<Place> PlacesOf(int rewards_pack_rec_id) {
  const ApiResponseMasterLoginRewardsPacks* pack = MasterDataManager::GetLoginRewardPackData(rewards_pack_rec_id);
  if (!pack) return {};
  const Place all[] = {{pack->item_id_1, pack->qty_1},
                       {pack->item_id_2, pack->qty_2},
                       {pack->item_id_3, pack->qty_3},
                       {pack->item_id_4, pack->qty_4},
                       {pack->item_id_5, pack->qty_5}};
  std::vector<Place> places;
  for (const Place& place : all) {
    if (place.item_id > 0) places.push_back(place);
  }
  return places;
}

// An item that comes twice is handed over once, with both amounts.
void AddItem(Data& data, int item_id, int amount) {
  // The ids and amounts are parallel lists, so a position found in one is valid in the other and
  // both must grow together. Adding 2 and then 3 of item 7 leaves one entry with 5.
  const auto found = std::ranges::find(data.get_item_ids, item_id);
  if (found != data.get_item_ids.end()) {
    data.get_item_amounts[found - data.get_item_ids.begin()] += amount;
  } else {
    data.get_item_ids.push_back(item_id);
    data.get_item_amounts.push_back(amount);
  }
}

// Queues a gift that has no card, so its sheet stays empty. The two currencies become ordinary
// items and merge with equal ids: 10 of item 1 in the list plus an swl of 50 give one entry of 60.
void AddGift(std::vector<Data>& list, DataType type, int doller, int swl,
             const std::vector<ApiResponseItemData>& items) {
  // An empty gift must not be queued, because its turn would still open the effect scene, with no
  // items to show.
  if (doller == 0 && swl == 0 && items.empty()) return;
  Data& data = list.emplace_back();
  data.data_type = type;
  for (const ApiResponseItemData& item : items) AddItem(data, item.item_id, item.qty);
  if (swl != 0) AddItem(data, UILoginBonus::kGemItemId, swl);
  if (doller != 0) AddItem(data, UILoginBonus::kCoinItemId, doller);
}

Data::Sheet SheetOf(const ApiResponseLoginSheets& card) {
  Data::Sheet sheet;
  for (const ApiResponseLoginSheetData& square : card.login_sheet) {
    const std::vector<Place> places = PlacesOf(square.rewards_pack_rec_id);
    // A square without a reward still gets an entry of 0, which keeps index i in step with square
    // i + 1. Only the first item of a pack is drawn on the card, while CardOf hands over all of
    // them.
    sheet.item_ids.push_back(places.empty() ? 0 : places.front().item_id);
    sheet.item_amounts.push_back(places.empty() ? 0 : places.front().qty);
  }
  return sheet;
}

// The card of a stamp record, or none when its master row is missing.
std::optional<Data> CardOf(const ApiResponseLoginSheetData& stamp, const ApiResponseLoginSheets& card) {
  const ApiResponseMasterLoginBonus* master = MasterDataManager::GetLoginBonusData(stamp.master_login_bonus_id);
  if (!master) {
    LOG_WARNING("There is no log-in bonus {}", stamp.master_login_bonus_id);
    return std::nullopt;
  }
  Data data;
  // Type 0 is Normal and every other value Event; FirstStep treats both as cards.
  data.data_type = master->type == 0 ? DataType::Normal : DataType::Event;
  data.master_login_bonus_id = stamp.master_login_bonus_id;
  for (const Place& place : PlacesOf(stamp.rewards_pack_rec_id)) AddItem(data, place.item_id, place.qty);
  data.sheet = SheetOf(card);
  return data;
}

// Squares are numbered from 1, so a card of 7 accepts 1 to 7, and a card without squares accepts
// none.
bool SquareInRange(const Data& data) {
  return data.sheet_get_square_no >= 1 && data.sheet_get_square_no <= std::ssize(data.sheet.item_ids);
}

}  // namespace

// The values are matched by position, so their order here must agree with that of
// UserLoginBonusData.
UILoginBonus::Pending UILoginBonus::ReadPending() {
  return {UserDataManager::GetAcquiredLoginBonusData(),       UserDataManager::GetLoginBonusData(),
          UserDataManager::GetSubscriptionLoginBonusDoller(), UserDataManager::GetSubscriptionLoginBonusSwl(),
          UserDataManager::GetSubscriptionLoginBonusItems(),  UserDataManager::GetDistributionLoginBonusDoller(),
          UserDataManager::GetDistributionLoginBonusSwl(),    UserDataManager::GetDistributionLoginBonusItems()};
}

// The order of the list is the order of play: the pass's gift, the giveaway, then the cards. An
// acquired record that is empty, or lacks a card, a master row or a valid square, is skipped
// without stopping the rest.
std::vector<Data> UILoginBonus::MakeLoginBonusData(const Pending& pending) {
  std::vector<Data> list;
  AddGift(list, DataType::Subscription, pending.subscription_doller, pending.subscription_swl,
          pending.subscription_items);
  AddGift(list, DataType::Distribution, pending.distribution_doller, pending.distribution_swl,
          pending.distribution_items);
  for (const ApiResponseLoginSheets& acquired : pending.acquired_login_bonus) {
    if (acquired.login_sheet.empty()) continue;
    // The first square of an acquired record is the new stamp; its items are handed over, while
    // the squares to draw come from the full card found below.
    const ApiResponseLoginSheetData& stamp = acquired.login_sheet.front();
    // The full card is the one of the same campaign, wherever the server lists it.
    const auto card = std::ranges::find(pending.login_sheets, stamp.master_login_bonus_id,
                                        &ApiResponseLoginSheets::master_login_bonus_id);
    if (card == pending.login_sheets.end()) {
      LOG_WARNING("The log-in bonus {} has no card", stamp.master_login_bonus_id);
      continue;
    }
    std::optional<Data> data = CardOf(stamp, *card);
    if (!data) continue;
    data->sheet_get_square_no = stamp.stamp_square_num;
    if (!SquareInRange(*data)) {
      LOG_WARNING("The log-in bonus {} has no square {}", data->master_login_bonus_id, data->sheet_get_square_no);
      continue;
    }
    list.push_back(std::move(*data));
  }
  return list;
}

std::vector<Data> UILoginBonus::MakeCheckLoginBonusData(const std::vector<ApiResponseLoginSheets>& sheets) {
  std::vector<Data> list;
  for (const ApiResponseLoginSheets& card : sheets) {
    if (card.login_sheet.empty()) continue;
    std::optional<Data> data = CardOf(card.login_sheet.front(), card);
    if (!data) continue;
    for (const ApiResponseLoginSheetData& square : card.login_sheet) {
      // The last acquired square in list order wins. With none acquired the number stays 0, and
      // updateSheet then draws no stamp.
      if (square.acquired == 1) data->sheet_get_square_no = square.stamp_square_num;
    }
    list.push_back(std::move(*data));
  }
  return list;
}

// Numbers the items from 0: two items give "MaxNum" 2 with "0_ItemID", "0_Num", "1_ItemID" and
// "1_Num".
Params UILoginBonus::EffectParams(const LoginBonusData& data) {
  Params params{{"MaxNum", std::ssize(data.get_item_ids)}};
  for (std::size_t i = 0; i < data.get_item_ids.size(); ++i) {
    params.Set(std::to_string(i) + "_ItemID", data.get_item_ids[i]);
    params.Set(std::to_string(i) + "_Num", data.get_item_amounts[i]);
  }
  params.Set("TitleIndex", data.data_type == DataType::Subscription ? 1 : 0);
  return params;
}

std::optional<int> UILoginBonus::RemainingDays(const std::string& expiring) {
  const std::optional<DateTime> end = Util::ConvDateTimeParse_UTC(expiring);
  if (!end) return std::nullopt;
  const auto left = *end - ConnectManager::GetServerTimeAtDateTime_UTC();
  if (left < Milliseconds(0)) return std::nullopt;
  // The cast drops the started day: 47 hours left give 1, and 5 hours give 0, which is still a
  // value and so still shown.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(left).count());
}

void UILoginBonus::uiAwake() {
  monthly_text->object().SetActive(false);
  window_object->SetActive(false);
  Hide();
}

void UILoginBonus::uiHide() {
  // A preview leaves its card; a later pass's gift must not show it.
  if (!is_get_effect) window_object->SetActive(false);
}

// The result tells whether there is something to present. A preview returns true even with no
// cards, in which case the window object stays off and updateSheet does nothing.
bool UILoginBonus::Init(const ApiResponseLoginBonus* login_bonus_info) {
  if (!login_bonus_info) {
    monthly_text->object().SetActive(false);
    login_bonus_data_list = MakeLoginBonusData(ReadPending());
    if (login_bonus_data_list.empty()) return false;
    startGetEffect();
    return true;
  }
  std::optional<int> days;
  if (!login_bonus_info->subscription_info.empty())
    days = RemainingDays(login_bonus_info->subscription_info.front().expiring);
  // The line about the pass appears only if there is a pass whose end can be read and has not gone
  // by.
  monthly_text->object().SetActive(days.has_value());
  if (days) monthly_text->SetText(UiText(kMonthlyTextNo, *days));
  login_bonus_data_list = MakeCheckLoginBonusData(login_bonus_info->login_sheets);
  window_object->SetActive(!login_bonus_data_list.empty());
  updateSheet();
  return true;
}

// Cards begin by being shown; gifts have none and go straight to the effect. updateGetEffect also
// uses this to tell the two apart after the effect.
UILoginBonus::Step UILoginBonus::FirstStep(const LoginBonusData& data) {
  const bool card = data.data_type == DataType::Normal || data.data_type == DataType::Event;
  return card ? Step::ShowCard : Step::AddEffect;
}

// Needs a filled queue, since it reads the front entry; Init returns before this call when the
// queue is empty.
void UILoginBonus::startGetEffect() {
  if (is_get_effect) return;
  is_get_effect = true;
  get_effect_seq = FirstStep(login_bonus_data_list.front());
}

void UILoginBonus::uiUpdate() {
  if (is_get_effect) updateGetEffect();
}

void UILoginBonus::updateGetEffect() {
  if (login_bonus_data_list.empty()) {
    is_get_effect = false;
    return;
  }
  const LoginBonusData& current = login_bonus_data_list.front();
  const bool pressed = Input::Pointer().pressed;
  switch (get_effect_seq) {
    case Step::ShowCard:
      window_object->SetActive(true);
      updateSheet();
      // updateSheet has just stamped every square up to the new one, so the newest is taken off
      // again. With square 5, the card shows 1 to 4 now and 5 only at Step::Stamp.
      ShowStamp(current.sheet_get_square_no, false);
      get_effect_seq = Step::AwaitFirstTap;
      return;
    case Step::AwaitFirstTap:
      if (pressed) get_effect_seq = Step::AddEffect;
      return;
    case Step::AddEffect:
      SceneManager::AddScene(scene_name::kItemGetEffect, EffectParams(current));
      get_effect_seq = Step::AwaitEffect;
      return;
    case Step::AwaitEffect:
      if (SceneManager::IsActiveScene(scene_name::kItemGetEffect)) return;
      // A gift has no card to stamp, so it moves on to the next entry without another tap.
      get_effect_seq = FirstStep(current) == Step::AddEffect ? Step::Next : Step::Stamp;
      return;
    case Step::Stamp:
      ShowStamp(current.sheet_get_square_no, true);
      get_effect_seq = Step::AwaitLastTap;
      return;
    case Step::AwaitLastTap:
      if (!pressed) return;
      // The card is put away before the next entry, which may be a card that redraws it or nothing
      // at all.
      window_object->SetActive(false);
      get_effect_seq = Step::Next;
      return;
    case Step::Next:
      // This ends the life of the entry that current refers to, so current must not be used from
      // here on.
      login_bonus_data_list.erase(login_bonus_data_list.begin());
      if (!login_bonus_data_list.empty()) {
        get_effect_seq = FirstStep(login_bonus_data_list.front());
        return;
      }
      get_effect_seq = Step::ShowCard;
      is_get_effect = false;
      // Without this, the next Init would read the same bonuses and play them again. It comes
      // before End is reported, so whoever handles that already finds the records emptied.
      UserDataManager::UpdateAcquiredLoginBonusData({});
      UserDataManager::UpdateSubscriptionLoginBonusData(0, 0, {});
      UserDataManager::UpdateDistributionLoginBonusData(0, 0, {});
      CallAction(Action::End);
      return;
  }
}

// Takes a square number from 1 and ignores one that has no mask or check image, such as 0.
void UILoginBonus::ShowStamp(int square_no, bool shown) {
  const int i = square_no - 1;
  if (i < 0 || i >= std::ssize(item_mask_objects) || i >= std::ssize(item_check_images)) return;
  item_mask_objects[i]->SetActive(shown);
  item_check_images[i]->SetActive(shown);
}

void UILoginBonus::updateSheet() {
  if (login_bonus_data_list.empty()) return;
  const LoginBonusData& current = login_bonus_data_list.front();
  const auto squares = std::ssize(current.sheet.item_ids);
  for (int i = 0; i < std::ssize(item_objects); ++i) {
    // Slots beyond the card's squares are switched off, so nothing remains from a longer card
    // drawn earlier; squares beyond the slots are not drawn. Icons and number texts share the
    // slot's index and need an entry for each filled slot.
    if (i >= squares) {
      item_objects[i]->SetActive(false);
      continue;
    }
    item_icons[i]->SetSprite(ResourceManager::Instance().GetItemIcon(current.sheet.item_ids[i]));
    item_num_text[i]->SetText(std::to_string(current.sheet.item_amounts[i]));
    ShowStamp(i + 1, i < current.sheet_get_square_no);
    item_objects[i]->SetActive(true);
  }
  const ApiResponseMasterLoginBonus* master = MasterDataManager::GetLoginBonusData(current.master_login_bonus_id);
  // The period is shown only if both its start and its end are bounded; a date that cannot be
  // parsed becomes an empty text.
  const bool dated = master && !Util::IsOpenBound(master->available_start) && !Util::IsOpenBound(master->available_end);
  date_object->SetActive(dated);
  if (dated) {
    const auto local = [](const std::string& utc) {
      const std::optional<DateTime> time = Util::ConvDateTimeParse_UTC(utc);
      return time ? Util::ConvDateTimeString_Local(*time, "yyyy/MM/dd") : std::string();
    };
    start_text->SetText(local(master->available_start));
    end_text->SetText(local(master->available_end));
  }
  if (master && master->type == 1) localize_title_text->SetSelectTextIndex(1);
  if (master && master->type == 0) localize_title_text->SetSelectTextIndex(0);
  UpdateLanguage();
}

}  // namespace hexwatch
