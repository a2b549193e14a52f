// The scene "Shop", always added over another scene. It loads what the server sells now, shows it in the shop panel,
// and runs a purchase through the payment window: by a new card or a kept one over the payment server, or on a web
// payment page in "FullWebView". After a card payment it shows what was bought; after any purchase it reloads the
// products and the inventory. Five small step machines, polled once a frame, do the loading and the purchase.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/master/service_rows.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

struct ApiConnect;
class UIBase;
class UICreditCard;
class UIHeader;
class UIShop;
class UIStaminaRecovery;
struct ApiPaymentConnect;

class ShopScene : public SceneBase {
 public:
  using OnPushHomeButton = Callback;
  using OnPushBackButton = Callback;

  // The main banner's and the product frames' loaders.
  enum class LoadStep { Request = 0, AwaitDownloads = 1, Place = 100 };
  enum class RecoveryStep { AwaitAnswer = 0, Refresh = 100 };
  enum class ListStep { Request = 0, AwaitAnswer = 1, Show = 2, AwaitPictures = 3, Done = 100 };
  enum class PurchaseStep {
    AwaitChoice = 0,
    CardPaying = 1,
    CardPaid = 2,
    ShowItems = 3,
    AwaitItemsShown = 4,
    AwaitItemsClosed = 5,
    AwaitPage = 10,
    AwaitPageClosed = 11,
    Reload = 50,
    AwaitReload = 51,
    AwaitInventory = 52,
    CardRemoving = 90,
    CardRemoved = 91,
    Done = 100,
  };

  static constexpr int kMonthlyProductId = 300;

  void SetOnPushHomeButton(OnPushHomeButton callback) { mOnPushHomeButton = std::move(callback); }
  void SetOnPushBackButton(OnPushBackButton callback) { mOnPushBackButton = std::move(callback); }
  bool IsStarted() const { return started_; }

  void startConnectShopList();
  void startLoadMainBanner(int product_id);
  void startLoadFrame(std::vector<ApiResponseMasterShopProduct> product_data_array, int after_panel_index,
                      std::optional<ApiResponseMasterShopProduct> show_detail_product_data);
  void startConnectStaminaRecovery(int use_item, int use_num);
  void startPurchase(int product_id, int type);
  bool isLoadMainBanner() const { return is_load_main_banner; }
  bool isLoadFrame() const { return is_load_frame; }
  bool IsConnectStaminaRecovery() const { return is_connect_stamina_recovery; }
  bool isConnectShopList() const { return is_connect_shop_list; }
  bool IsPurchase() const { return is_purchase; }
  PurchaseStep GetPurchaseStep() const { return purchase_sec; }

  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UIShop> ui_shop;
  Handle<UICreditCard> ui_credit_card;
  FIELDS(ui_header, ui_stamina_recovery, ui_shop, ui_credit_card)

  OnPushHomeButton mOnPushHomeButton;
  OnPushBackButton mOnPushBackButton;

 private:
  std::string getBgmName() override { return "SHOP_BGM"; }
  void startScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;

  void onPushHomeButton() { mOnPushHomeButton(); }
  void onPushBackButton() { mOnPushBackButton(); }
  bool IsBusy() const;
  std::vector<ApiResponseMasterShopProduct> ProductsOf(int category_id) const;

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIShopActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICreditCardActionListener(UIBase& panel, std::string_view action, const Params& params);

  void updateLoadMainBanner();
  void updateLoadFrame();
  void updateConnectStaminaRecovery();
  void updateConnectShopList();
  void updatePurchase();
  void ConnectProductShopListComplete(ApiConnect& connect);

  void PurchaseGMO(int product_id, const std::string& lang);
  void PurchasePaypal(int product_id, const std::string& lang);
  void PurchaseUnionPay(int product_id, const std::string& lang);
  void GMOTokenComplete(ApiConnect& connect);
  void GMOCardListComplete(ApiPaymentConnect& connect);
  void PaypalTokenComplete(ApiConnect& connect);
  void UnionPayTokenComplete(ApiConnect& connect);
  void WebPaymentComplete(ApiPaymentConnect& connect);
  void CardPaymentAnswer(ApiPaymentConnect& connect);
  void CardRemovalAnswer(ApiPaymentConnect& connect);
  void OpenPaymentPage(const std::string& url);

  std::string exe_scene_name;
  std::vector<int> param_enabled_product_ids;
  std::vector<ApiResponseMasterShopProduct> param_enabled_product_data_list;
  std::vector<ApiResponseMasterShopRecommend> param_enabled_recommend_data_list;
  std::string param_monthly_limit_date;
  int init_select_tab_index = 0;
  bool is_load_main_banner = false;
  LoadStep load_main_banner_seq = LoadStep::Request;
  std::string load_main_banner_param_name;
  bool is_load_frame = false;
  LoadStep load_frame_seq = LoadStep::Request;
  std::vector<ApiResponseMasterShopProduct> load_frame_param_product_data_array;
  int load_frame_param_after_panel_index = -1;
  std::optional<ApiResponseMasterShopProduct> load_frame_param_show_detail_product_data;
  bool is_connect_stamina_recovery = false;
  RecoveryStep connect_stamina_recovery_seq = RecoveryStep::AwaitAnswer;
  bool is_connect_shop_list = false;
  ListStep connect_shop_list_seq = ListStep::Request;
  bool is_purchase = false;
  PurchaseStep purchase_sec = PurchaseStep::AwaitChoice;
  int purchase_product_id = 0;
  int purchase_type = 0;
  std::string purchase_lang;
  std::string gmo_tolvar_token_;  // A credential: never log it.
  bool started_ = false;
};

}  // namespace hexwatch
