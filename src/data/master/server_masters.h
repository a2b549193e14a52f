// The holders of the server's event, shop and log-in bonus masters. Scenes reach them through MasterDataManager.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/master/service_rows.h"
#include "engine/core/handle.h"

namespace hexwatch {

struct ApiResponseMasterData;
struct Sprite;

// The events with their stages and exchange offers, and the two pictures of one event's exchange.
class EventMaster : public Trackable {
 public:
  static constexpr const char* EVENT_BASE_ASSET_PATH = "Event_{0}";
  static constexpr const char* EXCHANGE_TOP_IMAGE_NAME = "EventHeader";
  static constexpr const char* EXCHANGE_TOKEN_ICON_NAME = "EventItemIcon";

  static EventMaster& Instance();

  // Does nothing while the request is under way.
  void ConnectLoadEventMaster();
  // From the call until its answer, or until the queue has given it up.
  bool IsConnect() const { return !request_.expired(); }
  // Forgets the tables and a request that will never be answered. The pictures stay.
  void AllClear();

  const ApiResponseMasterEvent* GetEvent(int event_id) const;
  const std::vector<ApiResponseMasterEvent>& GetEvents() const { return event_data_array_; }
  const std::vector<ApiResponseMasterEventStage>& GetEventStages() const { return event_stage_data_array_; }
  // In display order.
  std::vector<ApiResponseMasterEventExchangeItem> GetEventExchangeItems(int event_id) const;
  static int ExchangeItemListSort(const ApiResponseMasterEventExchangeItem& a,
                                  const ApiResponseMasterEventExchangeItem& b);

  // A load does not release the picture loaded before it.
  void LoadExchangeTopImage(int event_id) { LoadPicture(exchange_top_image_, event_id, EXCHANGE_TOP_IMAGE_NAME); }
  void ReleaseExchangeTopImage() { ReleasePicture(exchange_top_image_); }
  std::shared_ptr<Sprite> GetExchangeTopImage() const { return exchange_top_image_.sprite; }
  void LoadExchangeTokenIcon(int event_id) {
    LoadPicture(exchange_token_item_icon_, event_id, EXCHANGE_TOKEN_ICON_NAME);
  }
  void ReleaseExchangeTokenIcon() { ReleasePicture(exchange_token_item_icon_); }
  std::shared_ptr<Sprite> GetExchangeTokenIcon() const { return exchange_token_item_icon_.sprite; }

 private:
  struct Picture {
    std::shared_ptr<Sprite> sprite;
    std::string path;
  };

  void ConnectLoadEventMasterCompleted(const ApiResponseMasterData& bundle);
  void LoadPicture(Picture& picture, int event_id, const char* name);
  static void ReleasePicture(Picture& picture);

  std::vector<ApiResponseMasterEvent> event_data_array_;
  std::vector<ApiResponseMasterEventStage> event_stage_data_array_;
  std::vector<ApiResponseMasterEventExchangeItem> event_exchange_item_data_array_;
  Picture exchange_top_image_;
  Picture exchange_token_item_icon_;
  std::weak_ptr<void> request_;  // Lives as long as the queue holds the callback.
};

// Products and their recommendation banners, by product id. The first row of a key wins until the map is released.
class ShopMaster {
 public:
  static ShopMaster& Instance();

  void SetProductData(const std::vector<ApiResponseMasterShopProduct>& data_array);
  void AllReleaseProductData() { product_data_dic_.clear(); }
  const ApiResponseMasterShopProduct* GetProductData(int product_id) const;

  void SetRecommendData(const std::vector<ApiResponseMasterShopRecommend>& data_array);
  void AllReleaseRecommendData() { recommend_data_dic_.clear(); }
  const ApiResponseMasterShopRecommend* GetRecommendData(int product_id) const;

 private:
  std::map<int, ApiResponseMasterShopProduct> product_data_dic_;
  std::map<int, ApiResponseMasterShopRecommend> recommend_data_dic_;
};

// Log-in bonuses and reward packs, each by its own row id. The first row of a key wins until the map is released.
class LoginBonusMaster {
 public:
  static LoginBonusMaster& Instance();

  void SetLoginBonusData(const std::vector<ApiResponseMasterLoginBonus>& data_array);
  void AllReleaseLoginBonusData() { login_bonus_data_dic_.clear(); }
  const ApiResponseMasterLoginBonus* GetLoginBonusData(int login_bonus_id) const;

  void SetLoginRewardPackData(const std::vector<ApiResponseMasterLoginRewardsPacks>& data_array);
  void AllReleaseLoginRewardPackData() { login_reward_pack_data_dic_.clear(); }
  const ApiResponseMasterLoginRewardsPacks* GetLoginRewardPackData(int reward_pack_id) const;

 private:
  std::map<int, ApiResponseMasterLoginBonus> login_bonus_data_dic_;
  std::map<int, ApiResponseMasterLoginRewardsPacks> login_reward_pack_data_dic_;
};

}  // namespace hexwatch
