/*
 * Runs the shop as small state machines that updateScene steps in turn: two picture loaders, the
 * stamina recovery, the product list and the purchase. Each has a running flag and a step. Its
 * start method does nothing while the flag is up, and answers or polling move the step on until
 * the flag is lowered. The list machine starts the picture loaders and waits for their flags, and
 * a completed purchase runs the list machine again. The panel listeners drop actions while a
 * request or a picture load is under way.
 */
#include "scenes/gacha_shop/shop/shop_scene.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/io/url.h"
#include "engine/scene/world.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/api/responses.h"
#include "net/api_connect.h"
#include "net/connect_manager.h"
#include "net/payment_connect_manager.h"
#include "net/server_settings.h"
#include "scenes/gacha_shop/shop/ui_credit_card.h"
#include "scenes/gacha_shop/shop/ui_shop.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

constexpr int kEnterSituation = 1;
constexpr int kRefusedTitle = 5;
constexpr int kRefusedText = 300000000;
// The category numbers double as panel indices: the same value picks the products and goes to
// ChangePanel. Panel 0 holds the recommendations.
constexpr int kGemCategory = 1;
constexpr int kPackCategory = 2;

using enum ShopScene::PurchaseStep;

// An answer raises its routine's step by one from wherever the step stands: a late answer, after the player cancelled,
// moves it on from there and not to the step that the answer usually leads to.
template <class Step>
Step OneStepOn(Step step) {
  // This relies on each waiting step standing directly before the step that its answer leads to:
  // AwaitAnswer before Show, CardPaying before CardPaid, CardRemoving before CardRemoved. A new
  // step put between such a pair would receive the answer instead.
  return static_cast<Step>(static_cast<int>(step) + 1);
}

}  // namespace

void ShopScene::startScene() {
  mOnPushHomeButton = {};
  mOnPushBackButton = {};
  // Raised after the callbacks are emptied, so an opener that waits for the start and then sets
  // its own does not lose them.
  started_ = true;
}

bool ShopScene::readyScene() {
  if (!ArePanelsReady()) return false;
  init_select_tab_index = 0;
  exe_scene_name = recv_param.Get("EXE_SCENE");
  // Only 1 and 2 are taken as an opening tab. Any other value leaves 0, and the list machine then
  // loads the first recommendation's banner instead of a product panel.
  if (const int tab = recv_param.GetInt("TAB_INDEX"); tab == kGemCategory || tab == kPackCategory)
    init_select_tab_index = tab;
  ui_header->SetUp({.back = true, .home = true, .counters = true}, {this, &ShopScene::UIHeaderActionListener});
  ui_stamina_recovery->SetUIActionCallListener({this, &ShopScene::UIStaminaRecoveryActionListener});
  ui_stamina_recovery->Hide();
  ui_shop->SetUIActionCallListener({this, &ShopScene::UIShopActionListener});
  ui_shop->UpdateEdgarTalk(kEnterSituation);
  ui_credit_card->SetUIActionCallListener({this, &ShopScene::UICreditCardActionListener});
  ui_credit_card->Hide();
  // The screen is not uncovered here: the list machine asks for the fade in at its last step,
  // after the products and their pictures are placed.
  startConnectShopList();
  return true;
}

void ShopScene::updateScene() {
  // The loaders run before the list machine, so a load that the list starts takes its first step
  // in the next update, while the end of a load is noticed by the list in the same update. The
  // purchase comes last and sees the list's flag as it stands after this update.
  updateLoadMainBanner();
  updateLoadFrame();
  updateConnectStaminaRecovery();
  updateConnectShopList();
  updatePurchase();
}

bool ShopScene::endScene() {
  // At rest either way: the scene that Home replaces below may already be fading Home in.
  if (!FadeManager::IsOn() && !FadeManager::IsOff()) return false;
  ResourceManager& resources = ResourceManager::Instance();
  resources.ReleaseAllShopRecommendBanner();
  resources.ReleaseAllShopItemBanner();
  resources.ReleaseAllShopReactionImage();
  return true;
}

// The purchase is not counted here. The header, stamina and shop listeners test is_purchase
// besides, but the card panel's listener must not, because its buttons are pressed in the middle
// of a purchase.
bool ShopScene::IsBusy() const {
  return ConnectManager::IsApiConnecting() || PaymentConnectManager::IsApiConnecting() || is_connect_stamina_recovery ||
         is_load_main_banner || is_load_frame;
}

// The copies keep the layout order of the full list, and a caller may move them into a load
// without touching that list.
std::vector<ApiResponseMasterShopProduct> ShopScene::ProductsOf(int category_id) const {
  std::vector<ApiResponseMasterShopProduct> products;
  for (const auto& product : param_enabled_product_data_list) {
    if (product.category_id == category_id) products.push_back(product);
  }
  return products;
}

// --- The loaders

void ShopScene::startConnectShopList() {
  if (is_connect_shop_list) return;
  is_connect_shop_list = true;
  connect_shop_list_seq = ListStep::Request;
}

void ShopScene::updateConnectShopList() {
  if (!is_connect_shop_list) return;
  switch (connect_shop_list_seq) {
    case ListStep::Request:
      ConnectManager::ConnectProductShopList({this, &ShopScene::ConnectProductShopListComplete});
      connect_shop_list_seq = ListStep::AwaitAnswer;
      break;
    case ListStep::Show: {
      ui_shop->Init(param_enabled_product_data_list, param_enabled_recommend_data_list, param_monthly_limit_date);
      ui_shop->Show();
      if (init_select_tab_index != 0) {
        auto products = ProductsOf(init_select_tab_index);
        // A tab without products starts no load. With both loader flags down, AwaitPictures then
        // passes in the next update and the shop still opens.
        if (!products.empty()) startLoadFrame(std::move(products), init_select_tab_index, std::nullopt);
      } else if (!param_enabled_recommend_data_list.empty()) {
        startLoadMainBanner(param_enabled_recommend_data_list.front().product_id);
      }
      connect_shop_list_seq = ListStep::AwaitPictures;
      break;
    }
    case ListStep::AwaitPictures:
      if (!is_load_frame && !is_load_main_banner) connect_shop_list_seq = ListStep::Done;
      break;
    case ListStep::Done:
      ConnectManager::ClearDownloadProgress();
      // The reload after a purchase comes through here too, so the fade in is asked for only when
      // the fade is not already on.
      if (!FadeManager::IsOn()) FadeManager::In();
      is_connect_shop_list = false;
      break;
    case ListStep::AwaitAnswer:  // The answer moves it on.
      break;
  }
}

void ShopScene::ConnectProductShopListComplete(ApiConnect& connect) {
  const ApiResponseProduct answer = connect.GetPayload<ApiResponseProductBase>();
  param_enabled_product_ids = answer.products;
  // Both lists are refilled from nothing, since each reload after a purchase comes here again.
  param_enabled_product_data_list.clear();
  for (const int id : param_enabled_product_ids) {
    // An id without a master row is left out, so the product list can be shorter than the list of
    // ids.
    if (const auto* row = MasterDataManager::GetShopProductData(id)) param_enabled_product_data_list.push_back(*row);
  }
  // The sort is stable, so products with the same layout_order keep the order in which the server
  // listed them.
  std::ranges::stable_sort(param_enabled_product_data_list, {}, &ApiResponseMasterShopProduct::layout_order);
  param_enabled_recommend_data_list.clear();
  for (const auto& product : param_enabled_product_data_list) {
    // Recommendations are looked up from the products on sale, so one whose product is not on sale
    // never appears.
    if (const auto* row = MasterDataManager::GetShopRecommendData(product.id))
      param_enabled_recommend_data_list.push_back(*row);
  }
  // The front of this list is the banner shown on opening and on the recommendation tab, so the
  // sort also decides that choice.
  std::ranges::stable_sort(param_enabled_recommend_data_list, {}, &ApiResponseMasterShopRecommend::index);
  const auto monthly =
      std::ranges::find(answer.subscription_info, kMonthlyProductId, &ApiResponseProductSubscription::product_id);
  if (monthly != answer.subscription_info.end()) param_monthly_limit_date = monthly->expiring;
  connect_shop_list_seq = OneStepOn(connect_shop_list_seq);
}

void ShopScene::startLoadMainBanner(int product_id) {
  if (is_load_main_banner) return;
  const auto* recommend = MasterDataManager::GetShopRecommendData(product_id);
  load_main_banner_param_name = recommend ? recommend->banner : std::string();
  is_load_main_banner = true;
  // A banner already in memory goes straight to Place and is shown at the next update, without a
  // request or a wait for downloads.
  load_main_banner_seq = ResourceManager::Instance().GetShopRecommendBanner(load_main_banner_param_name)
                             ? LoadStep::Place
                             : LoadStep::Request;
}

void ShopScene::updateLoadMainBanner() {
  if (!is_load_main_banner) return;
  ResourceManager& resources = ResourceManager::Instance();
  if (load_main_banner_seq == LoadStep::Request) {
    resources.LoadShopRecommendBanner(load_main_banner_param_name);
    load_main_banner_seq = LoadStep::AwaitDownloads;
  } else if (load_main_banner_seq == LoadStep::AwaitDownloads) {
    // The question does not name this banner, so other asset downloads that run at the same time
    // can hold it back as well.
    if (!ConnectManager::IsAssetConnect()) load_main_banner_seq = LoadStep::Place;
  } else if (load_main_banner_seq == LoadStep::Place) {
    ConnectManager::ClearDownloadProgress();
    ui_shop->SetMainBannerImage(resources.GetShopRecommendBanner(load_main_banner_param_name));
    is_load_main_banner = false;
  }
}

void ShopScene::startLoadFrame(std::vector<ApiResponseMasterShopProduct> product_data_array, int after_panel_index,
                               std::optional<ApiResponseMasterShopProduct> show_detail_product_data) {
  // The panel index is the one to switch to once the pictures are in, or -1 to stay on the current
  // panel. A detail product, if given, is opened after that switch.
  if (is_load_frame) return;
  load_frame_param_product_data_array = std::move(product_data_array);
  load_frame_param_after_panel_index = after_panel_index;
  load_frame_param_show_detail_product_data = std::move(show_detail_product_data);
  is_load_frame = true;
  load_frame_seq = LoadStep::Request;
}

void ShopScene::updateLoadFrame() {
  if (!is_load_frame) return;
  if (load_frame_seq == LoadStep::Request) {
    for (const auto& product : load_frame_param_product_data_array)
      ResourceManager::Instance().LoadShopItemBanner(product.image_file);
    load_frame_seq = LoadStep::AwaitDownloads;
  } else if (load_frame_seq == LoadStep::AwaitDownloads) {
    if (!ConnectManager::IsAssetConnect()) load_frame_seq = LoadStep::Place;
  } else if (load_frame_seq == LoadStep::Place) {
    ConnectManager::ClearDownloadProgress();
    if (load_frame_param_after_panel_index != -1) {
      ui_shop->ChangePanel(load_frame_param_after_panel_index);
      std::vector<int> ids;
      ids.reserve(load_frame_param_product_data_array.size());
      for (const auto& product : load_frame_param_product_data_array) ids.push_back(product.id);
      ui_shop->SetFrameImage(ids);
    }
    if (load_frame_param_show_detail_product_data) {
      // A main banner for a product of category 2 switches to panel 2 first and then opens the
      // detail, so hiding the detail leaves the player among the packs.
      ui_shop->InitDetailPanel(*load_frame_param_show_detail_product_data);
      ui_shop->ShowDetailPanel();
    }
    is_load_frame = false;
  }
}

void ShopScene::startConnectStaminaRecovery(int use_item, int use_num) {
  if (is_connect_stamina_recovery) return;
  // Value 1 takes the recovery request, which is sent only the amount. Any other value is sent as
  // an item id together with the amount.
  if (use_item == 1) {
    ConnectManager::ConnectStaminaRecovery(use_num);
  } else {
    ConnectManager::ConnectItemUse(use_item, use_num, ApiItemUse::Mode::GET_ITEM);
  }
  is_connect_stamina_recovery = true;
  connect_stamina_recovery_seq = RecoveryStep::AwaitAnswer;
}

void ShopScene::updateConnectStaminaRecovery() {
  if (!is_connect_stamina_recovery) return;
  // These requests are given no callback, so their end is read from the connection: once no API
  // call is running the step moves on, and the panel is refreshed in the same update because the
  // next check already sees the new step.
  if (connect_stamina_recovery_seq == RecoveryStep::AwaitAnswer && !ConnectManager::IsApiConnecting())
    connect_stamina_recovery_seq = RecoveryStep::Refresh;
  if (connect_stamina_recovery_seq != RecoveryStep::Refresh) return;
  ui_stamina_recovery->Init();
  is_connect_stamina_recovery = false;
}

// --- The panels

void ShopScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || is_purchase || action.empty()) return;
  if (action == "Back") {
    SAudio::PlaySE("CANCEL");
    // With the detail panel open, Back only closes it; the next Back leaves the shop.
    if (ui_shop->IsShowDetailPanel()) return ui_shop->HideDetailPanel();
    onPushBackButton();
    SceneManager::EndScene(scene_name::kShop);
    FadeManager::Out();
  } else if (action == "Home") {
    SAudio::PlaySE("CANCEL");
    onPushHomeButton();
    SceneManager::EndScene(scene_name::kShop);
    // Home also has to replace the scene that opened the shop, whose name came in as EXE_SCENE.
    // Nothing is replaced when no name was given or the opener is Home itself.
    if (!exe_scene_name.empty() && exe_scene_name != scene_name::kHome)
      SceneManager::ChangeScene(exe_scene_name, scene_name::kHome);
    FadeManager::Out();
  } else if (action == "StaminaPlus") {
    ui_stamina_recovery->Init();
    ui_stamina_recovery->Show();
  } else if (action == "SwlPlus") {
    auto products = ProductsOf(kGemCategory);
    if (!products.empty()) startLoadFrame(std::move(products), kGemCategory, std::nullopt);
  }
}

void ShopScene::UIStaminaRecoveryActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || is_purchase || action.empty()) return;
  if (action == "Close") {
    ui_stamina_recovery->Hide();
    SAudio::PlaySE("CANCEL");
  } else if (action == "OK" && params.Has("UseItemID")) {
    startConnectStaminaRecovery(params.GetInt("UseItemID"), params.GetInt("UseNum"));
    SAudio::PlaySE("DECIDE");
  }
}

void ShopScene::UIShopActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || is_purchase || action.empty()) return;
  if (action == "MenuButton") {
    if (!params.Has("ID")) return;
    SAudio::PlaySE("DECIDE");
    ui_shop->SelectMenuButton(params.GetInt("Index"));
    startLoadMainBanner(params.GetInt("ID"));
  } else if (action == "MainBanner") {
    if (params.empty()) return;
    const int id = params.GetInt("ProductID");
    const auto product = std::ranges::find(param_enabled_product_data_list, id, &ApiResponseMasterShopProduct::id);
    // A product that is not in the list is ignored before the sound plays, as is a tab without
    // products below.
    if (product == param_enabled_product_data_list.end()) return;
    SAudio::PlaySE("DECIDE");
    startLoadFrame(ProductsOf(product->category_id), product->category_id, *product);
  } else if (action == "Tab_SWL" || action == "Tab_Pack") {
    auto products = ProductsOf(action == "Tab_SWL" ? kGemCategory : kPackCategory);
    if (products.empty()) return;
    SAudio::PlaySE("DECIDE");
    startLoadFrame(std::move(products), action == "Tab_SWL" ? kGemCategory : kPackCategory, std::nullopt);
  } else if (action == "Tab_Recommend") {
    SAudio::PlaySE("DECIDE");
    ui_shop->SelectMenuButton(0);
    ui_shop->ChangePanel(0);
    if (!param_enabled_recommend_data_list.empty())
      startLoadMainBanner(param_enabled_recommend_data_list.front().product_id);
  } else if (action == "Buy") {
    if (params.empty() || params.GetInt("ProductID") <= 0) return;
    SAudio::PlaySE("DECIDE");
    // No purchase starts yet. The card panel only remembers the product and offers the ways to
    // pay, and startPurchase runs when it reports the choice.
    ui_credit_card->SetProductID(params.GetInt("ProductID"));
    ui_credit_card->ChangeMode(UICreditCard::Mode::SelectPayment);
    ui_credit_card->Show();
  } else if (action == "Raw") {
    SAudio::PlaySE("DECIDE");
    const std::string url = Shared<ServerSettings>().LegalUrl(UserDataManager::GetSettingData().language);
    // Where the web view scene does not exist the button only plays its sound.
    if (World::HasScene(scene_name::kWebView)) SceneManager::AddScene(scene_name::kWebView, {{"URL", url}});
  }
}

void ShopScene::UICreditCardActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  const std::string lang = UIShop::LanguageCode();
  const std::string product = std::to_string(ui_credit_card->ProductID());
  UICreditCard& card = *ui_credit_card;
  if (action == "GMO_Select") {
    SAudio::PlaySE("DECIDE");
    // The panel stays open here, since the saved cards and the entry of a new one follow in it.
    // PayPal below hides it, as that payment goes on in a web page.
    startPurchase(card.ProductID(), 0);
  } else if (action == "PayPal_Select") {
    SAudio::PlaySE("DECIDE");
    card.Hide();
    startPurchase(card.ProductID(), 1);
  } else if (action == "UnionPay_Select") {
    SAudio::PlaySE("CANCEL");
    card.Hide();
  } else if (action == "Register_Payment") {
    // The step leaves AwaitChoice before the request goes out, so a repeated press of either
    // payment button finds another step and is dropped instead of paying twice.
    if (purchase_sec != AwaitChoice) return;
    SAudio::PlaySE("DECIDE");
    purchase_sec = CardPaying;
    PaymentConnectManager::ConnectGMOPurchaseExec(
        card.GetTolvarToken(), card.GetNextToken(), card.GetRegisterCardNumber(), card.GetRegisterCardLimit(),
        card.GetRegisterSecurityCode(), product, lang, card.GetIsCardRegister(), {this, &ShopScene::CardPaymentAnswer});
  } else if (action == "List_Payment") {
    if (purchase_sec != AwaitChoice) return;
    SAudio::PlaySE("DECIDE");
    purchase_sec = CardPaying;
    PaymentConnectManager::ConnectGMOPurchaseExecSequence(card.GetTolvarToken(), card.GetNextToken(), card.GetCardSeq(),
                                                          product, lang, {this, &ShopScene::CardPaymentAnswer});
  } else if (action == "Remove_Card") {
    if (card.GetDeleteCardSeq().empty()) return;
    SAudio::PlaySE("DECIDE");
    PaymentConnectManager::ConnectGMOPurchaseRemoveSequence(
        card.GetTolvarToken(), card.GetNextToken(), card.GetDeleteCardSeq(), {this, &ShopScene::CardRemovalAnswer});
    purchase_sec = CardRemoving;
  } else if (action == "Cancel" || action == "List_Cancel" || action == "Register_Cancel") {
    SAudio::PlaySE("CANCEL");
    purchase_sec = AwaitChoice;
    is_purchase = false;
  }
}

// --- The purchase

void ShopScene::startPurchase(int product_id, int type) {
  if (is_purchase) return;
  // Product and type are kept because a refused card starts the same purchase over from them, and
  // because the product's items are looked up after the payment.
  purchase_product_id = product_id;
  purchase_type = type;
  purchase_lang = UIShop::LanguageCode();
  // Web payments wait at AwaitPage for a browser scene to appear. Type 0 waits at AwaitChoice, the
  // only step from which the card panel's payment buttons work.
  if (type == 1) {
    PurchasePaypal(product_id, purchase_lang);
    purchase_sec = AwaitPage;
  } else if (type != 0) {
    PurchaseUnionPay(product_id, purchase_lang);
    purchase_sec = AwaitPage;
  } else {
    PurchaseGMO(product_id, purchase_lang);
    purchase_sec = AwaitChoice;
  }
  is_purchase = true;
}

void ShopScene::PurchaseGMO(int, const std::string&) {
  ConnectManager::ConnectGetDrevlinToken({this, &ShopScene::GMOTokenComplete});
}

void ShopScene::GMOTokenComplete(ApiConnect& connect) {
  // The token is kept in a member because it is needed twice: for the request that follows, and
  // again when the card list arrives and the panel is filled with both.
  gmo_tolvar_token_ = connect.GetPayload<ApiResponseTolvarTokenBase>().token;
  PaymentConnectManager::ConnectGMOPurchaseStart(gmo_tolvar_token_, {this, &ShopScene::GMOCardListComplete});
}

void ShopScene::GMOCardListComplete(ApiPaymentConnect& connect) {
  ui_credit_card->InitGMO(gmo_tolvar_token_, connect.GetPayload<ApiResponsePurchaseGetCard>());
}

// The arguments are not used: the answer to the token request reads the product and the language
// from the members that startPurchase set.
void ShopScene::PurchasePaypal(int, const std::string&) {
  ConnectManager::ConnectGetDrevlinToken({this, &ShopScene::PaypalTokenComplete});
}

void ShopScene::PaypalTokenComplete(ApiConnect& connect) {
  PaymentConnectManager::ConnectPaypalPurchase(connect.GetPayload<ApiResponseTolvarTokenBase>().token,
                                               std::to_string(purchase_product_id), purchase_lang,
                                               {this, &ShopScene::WebPaymentComplete});
}

void ShopScene::PurchaseUnionPay(int, const std::string&) {
  ConnectManager::ConnectGetDrevlinToken({this, &ShopScene::UnionPayTokenComplete});
}

void ShopScene::UnionPayTokenComplete(ApiConnect& connect) {
  PaymentConnectManager::ConnectUnionPayPurchase(connect.GetPayload<ApiResponseTolvarTokenBase>().token,
                                                 std::to_string(purchase_product_id), purchase_lang,
                                                 {this, &ShopScene::WebPaymentComplete});
}

void ShopScene::WebPaymentComplete(ApiPaymentConnect& connect) {
  // Both web payments share this callback, so the type of the response tells which service
  // answered. A response without its `ret` part carries no page address and falls through to the
  // refusal.
  if (const auto* paypal = connect.GetResponse<ApiResponsePayPal>(); paypal && paypal->ret)
    return OpenPaymentPage(paypal->ret->PageUrl());
  if (const auto* union_pay = connect.GetResponse<ApiResponseUnionPay>(); union_pay && union_pay->ret)
    return OpenPaymentPage(union_pay->ret->PageUrl());
  // Refused, say for a product no longer on sale: no page will open, so the purchase ends as if it had closed.
  LOG_WARNING("Shop: the payment server gave no payment page");
  purchase_sec = Reload;
}

// Only a web address is opened; anything else ends the purchase as if the page had been closed.
void ShopScene::OpenPaymentPage(const std::string& url) {
  if (!ParseWebUrl(url)) {
    LOG_WARNING("Shop: the payment page's address is not a web address");
    purchase_sec = Reload;
    return;
  }
  SceneManager::AddScene(scene_name::kFullWebView, {{"URL", url}});
}

void ShopScene::CardPaymentAnswer(ApiPaymentConnect& connect) {
  // The fields are cleared before the answer is looked at, so the entered card data leaves the
  // panel whether the payment went through or was refused.
  ui_credit_card->ClearCardFields();
  if (!connect.response || connect.response->StatusCode() != ApiResponseStatus::kOk) {
    CommonScene::HideConnecting();
    CommonScene::ShowDialog(LocalizedText(EnumLocalize::Category::ERROR, kRefusedTitle),
                            LocalizedText(EnumLocalize::Category::ERROR, kRefusedText));
    ui_shop->HideDetailPanel();
    // The flag has to drop first, since startPurchase returns at once while it is up. The restart
    // then fetches a new token and a new card list for the same product.
    is_purchase = false;
    startPurchase(purchase_product_id, purchase_type);
    return;
  }
  ui_credit_card->Hide();
  purchase_sec = OneStepOn(purchase_sec);
}

void ShopScene::CardRemovalAnswer(ApiPaymentConnect&) { purchase_sec = OneStepOn(purchase_sec); }

// Takes at most one step a call. A paid card goes through the received items and a web payment
// through its page; both then meet at Reload and go on to AwaitReload, AwaitInventory and Done.
// AwaitChoice, CardPaying and CardRemoving have no case here, because the player's choice or a
// network answer moves them on.
void ShopScene::updatePurchase() {
  if (!is_purchase) return;
  switch (purchase_sec) {
    case CardPaid:
      ui_shop->HideDetailPanel();
      purchase_sec = ShowItems;
      break;
    case ShowItems: {
      const auto product =
          std::ranges::find(param_enabled_product_data_list, purchase_product_id, &ApiResponseMasterShopProduct::id);
      // Without the scene of received items the reload follows at once.
      if (product == param_enabled_product_data_list.end() || product->items.empty() ||
          !World::HasScene(scene_name::kItemGetEffect)) {
        purchase_sec = Reload;
        break;
      }
      // Rows of the same item are added up, in order of first appearance. Items (7, 10), (3, 1),
      // (7, 5) become (7, 15), (3, 1), which is passed on as MaxNum 2, 0_ItemID 7, 0_Num 15,
      // 1_ItemID 3 and 1_Num 1.
      std::vector<std::pair<int, int>> merged;
      for (const ProductItemData& item : product->items) {
        const auto known = std::ranges::find(merged, item.item_id, &std::pair<int, int>::first);
        if (known == merged.end()) {
          merged.emplace_back(item.item_id, item.amount);
        } else {
          known->second += item.amount;
        }
      }
      Params params{{"MaxNum", static_cast<int>(merged.size())}};
      for (std::size_t i = 0; i < merged.size(); ++i) {
        params.Set(std::to_string(i) + "_ItemID", merged[i].first);
        params.Set(std::to_string(i) + "_Num", merged[i].second);
      }
      SceneManager::AddScene(scene_name::kItemGetEffect, params);
      purchase_sec = AwaitItemsShown;
      break;
    }
    case AwaitItemsShown:
      // The scene may not be active right after it is added. Without this step AwaitItemsClosed
      // could take that for a scene already closed and reload too early.
      if (SceneManager::IsActiveScene(scene_name::kItemGetEffect)) purchase_sec = AwaitItemsClosed;
      break;
    case AwaitItemsClosed:
      if (!SceneManager::IsActiveScene(scene_name::kItemGetEffect)) purchase_sec = Reload;
      break;
    case AwaitPage:
      // The page opens only after the token and the payment server have answered, so this can last
      // many updates. An answer without a usable address sets Reload instead, which ends the wait.
      if (SceneManager::IsActiveScene(scene_name::kFullWebView)) purchase_sec = AwaitPageClosed;
      break;
    case AwaitPageClosed:
      if (SceneManager::IsActiveScene(scene_name::kFullWebView)) break;
      ui_shop->HideDetailPanel();
      // The closed page says nothing about the outcome, so a paid and an abandoned payment take
      // the same path, and the fresh list and inventory show the result.
      purchase_sec = Reload;
      break;
    case Reload:
      // The reload initialises the shop panel again, so the open tab is handed over as the start
      // tab and the player stays on it.
      init_select_tab_index = ui_shop->GetHeaderIndex();
      startConnectShopList();
      purchase_sec = AwaitReload;
      break;
    case AwaitReload:
      // The inventory is asked for only after the list is done, because the next step watches just
      // whether any API call is running and could not tell the two requests apart.
      if (is_connect_shop_list) break;
      ConnectManager::ConnectUpdateInventoryInfo();
      purchase_sec = AwaitInventory;
      break;
    case AwaitInventory:
      if (!ConnectManager::IsApiConnecting()) purchase_sec = Done;
      break;
    case CardRemoved:
      // The removal's answer is not inspected. The card list is requested again instead, so the
      // panel shows the cards that the server still holds.
      PurchaseGMO(purchase_product_id, purchase_lang);
      purchase_sec = AwaitChoice;
      break;
    case Done:
      purchase_sec = AwaitChoice;
      is_purchase = false;
      break;
    default:
      break;
  }
}

}  // namespace hexwatch
