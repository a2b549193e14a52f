/*
 * Holds the server's event, shop and log-in bonus rows in shared instances. EventMaster requests
 * its own group and replaces its three tables together when the answer comes. ShopMaster and
 * LoginBonusMaster are handed their rows and add just those whose key is new. Single-row getters
 * return pointers, null when nothing matches, which should not be kept across a reload or release
 * of the table.
 */
#include "data/master/server_masters.h"

#include "data/master/find_row.h"
#include "data/master/master_request.h"
#include "data/master/master_sources.h"
#include "engine/core/format.h"
#include "engine/render/sprite.h"

namespace hexwatch {
namespace {

// Keeps the row already stored under a key: if 7 is present, a newer row 7 is ignored. To take
// changed rows, clear the map first through its AllRelease method.
template <typename Row>
void AddNewRows(std::map<int, Row>& map, const std::vector<Row>& rows, int Row::*key) {
  for (const Row& row : rows) map.try_emplace(row.*key, row);
}

}  // namespace

EventMaster& EventMaster::Instance() { return Shared<EventMaster>(); }

void EventMaster::ConnectLoadEventMaster() {
  if (IsConnect()) return;
  // Only the callback holds the ticket, so a call that the queue refuses or gives up cannot leave the title waiting.
  const auto ticket = std::make_shared<char>();
  // The member is a weak pointer, so it expires by itself once the callback is destroyed, whether
  // or not it ran.
  request_ = ticket;
  RequestMasters({MasterGroup::EVENT},
                 [ticket](const ApiResponseMasterData& bundle) { Instance().ConnectLoadEventMasterCompleted(bundle); });
}

void EventMaster::ConnectLoadEventMasterCompleted(const ApiResponseMasterData& bundle) {
  event_data_array_ = bundle.master_events;
  event_stage_data_array_ = bundle.master_event_stages;
  event_exchange_item_data_array_ = bundle.master_exchange_items;
  // The comparison is three-way, hence the test against 0. Being stable, the sort leaves offers
  // with equal event and display order as the server sent them.
  std::ranges::stable_sort(event_exchange_item_data_array_,
                           [](const auto& a, const auto& b) { return ExchangeItemListSort(a, b) < 0; });
  // The running callback still holds the ticket, so without this IsConnect would stay true until
  // the callback is destroyed.
  request_.reset();
}

// The event counts first: event 1 with order 9 comes before event 2 with order 1. The row's sort
// field plays no part.
int EventMaster::ExchangeItemListSort(const ApiResponseMasterEventExchangeItem& a,
                                      const ApiResponseMasterEventExchangeItem& b) {
  return Compare(std::pair(a.event_id, a.display_order), std::pair(b.event_id, b.display_order));
}

void EventMaster::AllClear() {
  event_data_array_.clear();
  event_stage_data_array_.clear();
  event_exchange_item_data_array_.clear();
  request_.reset();
}

const ApiResponseMasterEvent* EventMaster::GetEvent(int event_id) const {
  return FindRow(event_data_array_, &ApiResponseMasterEvent::id, event_id);
}

std::vector<ApiResponseMasterEventExchangeItem> EventMaster::GetEventExchangeItems(int event_id) const {
  std::vector<ApiResponseMasterEventExchangeItem> items = event_exchange_item_data_array_;
  // Erasing keeps the remaining offers in sequence, so the order set on loading carries over to
  // the result.
  std::erase_if(items, [&](const auto& item) { return item.event_id != event_id; });
  return items;
}

void EventMaster::LoadPicture(Picture& picture, int event_id, const char* name) {
  // Event 12 with "EventHeader" gives "Event_12/EventHeader.png". The path is kept because
  // ReleasePicture needs the same address.
  picture.path = FormatText(EVENT_BASE_ASSET_PATH, event_id) + "/" + name + ".png";
  // A failed load stores a null sprite, so the getters can return null after a load as well as
  // before it.
  const auto store = [&picture](std::shared_ptr<Sprite> sprite) { picture.sprite = std::move(sprite); };
  LoadMasterFile<Sprite>(picture.path, {this, store});
}

void EventMaster::ReleasePicture(Picture& picture) {
  // Must come before the reset, which also empties the path.
  ReleaseMasterFile(picture.path);
  picture = {};
}

ShopMaster& ShopMaster::Instance() { return Shared<ShopMaster>(); }

void ShopMaster::SetProductData(const std::vector<ApiResponseMasterShopProduct>& data_array) {
  AddNewRows(product_data_dic_, data_array, &ApiResponseMasterShopProduct::id);
}

const ApiResponseMasterShopProduct* ShopMaster::GetProductData(int product_id) const {
  return FindValue(product_data_dic_, product_id);
}

// Keyed by product, not by the row's own id, so a second banner for the same product is dropped.
void ShopMaster::SetRecommendData(const std::vector<ApiResponseMasterShopRecommend>& data_array) {
  AddNewRows(recommend_data_dic_, data_array, &ApiResponseMasterShopRecommend::product_id);
}

const ApiResponseMasterShopRecommend* ShopMaster::GetRecommendData(int product_id) const {
  return FindValue(recommend_data_dic_, product_id);
}

LoginBonusMaster& LoginBonusMaster::Instance() { return Shared<LoginBonusMaster>(); }

void LoginBonusMaster::SetLoginBonusData(const std::vector<ApiResponseMasterLoginBonus>& data_array) {
  AddNewRows(login_bonus_data_dic_, data_array, &ApiResponseMasterLoginBonus::id);
}

const ApiResponseMasterLoginBonus* LoginBonusMaster::GetLoginBonusData(int login_bonus_id) const {
  return FindValue(login_bonus_data_dic_, login_bonus_id);
}

void LoginBonusMaster::SetLoginRewardPackData(const std::vector<ApiResponseMasterLoginRewardsPacks>& data_array) {
  AddNewRows(login_reward_pack_data_dic_, data_array, &ApiResponseMasterLoginRewardsPacks::id);
}

const ApiResponseMasterLoginRewardsPacks* LoginBonusMaster::GetLoginRewardPackData(int reward_pack_id) const {
  return FindValue(login_reward_pack_data_dic_, reward_pack_id);
}

}  // namespace hexwatch
