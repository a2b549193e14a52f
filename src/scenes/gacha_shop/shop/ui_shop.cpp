/*
 * Turns the product and recommendation rows given to Init into menu entries, tiles and a detail
 * view, and presses on them into actions for the listener. Init builds just the menu; ChangePanel
 * builds the tiles of a category, and SetFrameImage puts their pictures on afterwards. A tab press
 * is merely reported, so the panel switches when ChangePanel is called from outside. A tile press
 * is handled here: it keeps the product in select_product and opens the detail, and the Buy button
 * then reports that product's id.
 */
#include "scenes/gacha_shop/shop/ui_shop.h"

#include <algorithm>
#include <chrono>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

constexpr int kMonthlyProductId = 300;
// For the monthly product the contents area is 51 units shorter (531 against 480) and the line of
// its remaining days shows.
constexpr int kMonthlyContentsHeight = 480;
constexpr int kContentsHeight = 531;
// Situations passed to UpdateEdgarTalk, which builds text ids from them: situation 3 uses the
// lines from 301 on.
constexpr int kRecommendSituation = 2;
constexpr int kGemSituation = 3;
constexpr int kPackSituation = 4;
constexpr int kTitleOfType2 = 28009;  // Also the line of the days left.
constexpr int kTitleOfType4 = 28010;
constexpr int kTitleOfType5 = 28011;
constexpr int kMonthlyDaysText = 28013;
constexpr int kFirstItemHeading = 28014;
constexpr int kLaterItemHeading = 28015;
constexpr int kValidDaysText = 28016;

// The host's situation for each recommended product.
constexpr std::pair<int, int> kRecommendSituations[] = {
    {300, 5},   {400, 11},  {401, 12},  {402, 13},  {403, 14},  {500, 15},  {600, 16},
    {1001, 17}, {2001, 18}, {2201, 19}, {2301, 20}, {2310, 21}, {2401, 22},
};

// Whole days from the server's present to `date`, cut towards zero; 0 for a date that is empty, unreadable or past.
int DaysLeft(std::string_view date) {
  const auto until = Util::ConvDateTimeParse_UTC(date);
  if (!until) return 0;
  const auto left = *until - ConnectManager::GetServerTimeAtDateTime_UTC();
  // 36 hours left gives 1 and 23 hours gives 0, so 0 does not mean that the date has passed. A
  // date 36 hours ago casts to -1, which max lifts to 0.
  return std::max(0, static_cast<int>(std::chrono::duration_cast<std::chrono::days>(left).count()));
}

// An unknown id gives an empty name; the detail then shows just the amount for that item.
std::string ItemName(int item_id) {
  const auto* item = MasterDataManager::GetItemData(item_id);
  return item ? item->Name() : std::string();
}

}  // namespace

// --- One tile

void UIShopItem::Init(const ApiResponseMasterShopProduct& data) {
  // The copy is read back through ProductData by the tile listener and by SetFrameImage. The
  // detail's tile is filled again for each product, so a text that does not apply is emptied
  // rather than left from the product before.
  param_product_data = data;
  // Types other than 2, 4 and 5 give 0, which stands for no title: the text is emptied and the
  // badge hidden.
  const int title = data.product_type == 5   ? kTitleOfType5
                    : data.product_type == 4 ? kTitleOfType4
                    : data.product_type == 2 ? kTitleOfType2
                                             : 0;
  if (title_text) {
    title_text->SetText(title ? UiText(title) : std::string());
    // The badge around it shows only with a title.
    if (GameObject* badge = title_text->object().parent()) badge->SetActive(title != 0);
  }
  if (limit_text)
    limit_text->SetText(data.end_time.empty() ? std::string() : UiText(kTitleOfType2, DaysLeft(data.end_time)));
  if (item_name_num_text) item_name_num_text->SetText(UIShop::ProductText(data, 0));
  if (discount_text) discount_text->SetText(UIShop::ProductText(data, 1));
  if (price_value_text) price_value_text->SetText(std::to_string(data.price));
}

void UIShopItem::SetImage(std::shared_ptr<Sprite> sprite) {
  if (frame_image) frame_image->SetSprite(std::move(sprite));
}

void UIShopItem::SetButtonEnabled(bool enabled) {
  if (frame_button) frame_button->SetInteractable(enabled);
}

void UIShopItem::uiButtonClick(Button& button) {
  // Buttons are told apart by the name of their object, so a rename in the layout has to be made
  // here too.
  if (button.object().name() == "FrameButton") CallAction(Action::Select);
}

// --- One menu entry

void UIShopMenuButton::Init(const ApiResponseMasterShopRecommend& data, int index) {
  param_recommend_data = data;
  param_index = index;
  // The name comes from the master, not from the enabled products. A product missing there leaves
  // the labels empty, but the entry stays in the menu.
  const auto* product = MasterDataManager::GetShopProductData(data.product_id);
  const std::string name = product ? UIShop::ProductText(*product, 0) : std::string();
  for (const auto& label : menu_label_texts) label->SetText(name);
}

void UIShopMenuButton::Select() { active_panel->SetActive(true); }
void UIShopMenuButton::UnSelect() { active_panel->SetActive(false); }

// --- The panel

std::string UIShop::LanguageCode() {
  // The qualifier reaches the namespace's function; without it the name would find this method,
  // which takes no argument.
  const std::string code = hexwatch::LanguageCode(UserDataManager::GetSettingData().language);
  return code.empty() ? "en" : code;
}

std::string UIShop::ProductText(const ApiResponseMasterShopProduct& product, int type) {
  const std::string code = LanguageCode();
  // There is no fallback to another language: a product with texts in "en" alone gives an empty
  // string to a "ja" player. Of several matches the first wins.
  const auto found = std::ranges::find_if(
      product.lang, [&](const ProductLangData& text) { return text.resource_type == type && text.lang == code; });
  return found == product.lang.end() ? std::string() : found->resource_text;
}

void UIShop::uiAwake() {
  SelectHeaderButton(0);
  ChangePanel(0);
  // ChangePanel(0) has just given the host a line, so the text is emptied after it; in the other
  // order the line would stay.
  talk_text->SetText({});
  select_product.reset();
  detail_panel_object->SetActive(false);
}

void UIShop::Init(std::vector<ApiResponseMasterShopProduct> product_data_array,
                  std::vector<ApiResponseMasterShopRecommend> recommend_data_array, std::string monthly_date) {
  param_enabled_product_data_array = std::move(product_data_array);
  param_enabled_recommend_data_array = std::move(recommend_data_array);
  param_monthly_limit_date = std::move(monthly_date);
  // Comes last because it reads the recommendations stored above. Tiles already built are left
  // alone and show the former products until ChangePanel builds them again.
  makeShopMenuButtons();
}

void UIShop::clearShopMenuButtons() {
  for (const auto& entry : shop_menu_button_list) {
    if (entry) entry->object().Destroy();
  }
  shop_menu_button_list.clear();
}

void UIShop::makeShopMenuButtons() {
  clearShopMenuButtons();
  for (std::size_t i = 0; i < param_enabled_recommend_data_array.size(); ++i) {
    auto* entry = shop_menu_button_prefab.Instantiate<UIShopMenuButton>(shop_menu_scroll_rect->content.get());
    if (!entry) continue;
    entry->object().SetName("ShopMenuButton");
    entry->SetUIActionCallListener({this, &UIShop::UIShopMenuButtonActionListener});
    // The index is the position among the recommendations, not in shop_menu_button_list. The two
    // drift apart when an entry could not be made, which is why lookups compare Index() instead of
    // using the list's subscript.
    entry->Init(param_enabled_recommend_data_array[i], static_cast<int>(i));
    entry->UnSelect();
    entry->object().SetActive(true);
    shop_menu_button_list.emplace_back(entry);
  }
  // Marks the first entry without reporting an action, so no banner is asked for from here.
  if (!shop_menu_button_list.empty()) SelectMenuButton(0);
}

void UIShop::ChangePanel(int index) {
  main_panel_object->SetActive(index == 0);
  list_panel_object->SetActive(index != 0);
  SelectHeaderButton(index);
  if (index == 0) {
    select_recommend_index = 0;
    UpdateEdgarTalk(kRecommendSituation);
    return;
  }
  // The tab's index doubles as the category: tab 2 shows the products whose category_id is 2. Tab
  // 0 has its own panel and returns above.
  makeShopItem(index);
  raw_limit_text->SetActive(index == 1);
  UpdateEdgarTalk(index == 2 ? kPackSituation : kGemSituation);
}

void UIShop::SelectHeaderButton(int index) {
  select_header_index = index;
  for (std::size_t i = 0; i < header_button_select_images.size(); ++i)
    header_button_select_images[i]->SetActive(static_cast<int>(i) == index);
}

void UIShop::SelectMenuButton(int index) {
  select_recommend_index = index;
  for (const auto& entry : shop_menu_button_list) {
    entry->Index() == index ? entry->Select() : entry->UnSelect();
  }
}

void UIShop::SetMainBannerImage(std::shared_ptr<Sprite> sprite) { main_banner_image->SetSprite(std::move(sprite)); }

void UIShop::clearShopItem() {
  for (const auto& tile : shop_item_list) {
    if (tile) tile->object().Destroy();
  }
  shop_item_list.clear();
}

void UIShop::makeShopItem(int category_id) {
  clearShopItem();
  for (const auto& product : param_enabled_product_data_array) {
    if (product.category_id != category_id) continue;
    auto* tile = shop_item_prefab.Instantiate<UIShopItem>(shop_item_scroll_rect->content.get());
    if (!tile) continue;
    tile->object().SetName("ShopItem");
    tile->SetUIActionCallListener({this, &UIShop::UIShopItemActionListener});
    tile->Init(product);
    tile->object().SetActive(true);
    shop_item_list.emplace_back(tile);
  }
}

void UIShop::SetFrameImage(const std::vector<int>& product_ids) {
  for (const int id : product_ids) {
    // Ids without a tile at the moment are passed over, for instance when the tab has changed
    // since the pictures were asked for.
    const auto tile =
        std::ranges::find_if(shop_item_list, [&](const auto& entry) { return entry->ProductData().id == id; });
    if (tile != shop_item_list.end())
      (*tile)->SetImage(ResourceManager::Instance().GetShopItemBanner((*tile)->ProductData().image_file));
  }
}

void UIShop::UpdateEdgarTalk(int situation_id) {
  std::string line;
  if (situation_id > 0) {
    const int pick = Random::Range(1, 4);
    line = LocalizedText(EnumLocalize::Category::EDGAR, situation_id * 100 + pick);
    // The image lets go of its sprite before the resource is released, and stays hidden until
    // OnReactionLoaded has the new picture.
    character_image->SetSprite(nullptr);
    character_image->object().SetActive(false);
    ResourceManager& resources = ResourceManager::Instance();
    if (!select_reaction_image_name.empty()) resources.ReleaseShopReactionImage(select_reaction_image_name);
    // Emptied so that a situation without a reaction row leaves no name behind to be released a
    // second time.
    select_reaction_image_name.clear();
    if (const auto* reaction = MasterDataManager::GetShopReactionData(situation_id)) {
      // The name has to be stored before the load starts, because OnReactionLoaded finds the
      // picture by it.
      select_reaction_image_name = pick == 1   ? reaction->image_filename1
                                   : pick == 2 ? reaction->image_filename2
                                               : reaction->image_filename3;
      resources.LoadShopReactionImage(select_reaction_image_name, {this, &UIShop::OnReactionLoaded});
    }
  }
  talk_text->SetText(line);
}

void UIShop::OnReactionLoaded(AssetLoadConnect*) {
  // Looks up the picture wanted now, not the one this load was for. If the situation changed
  // meanwhile, the answer to the older load finds either the newer picture or none, and with none
  // the image stays hidden.
  auto sprite = ResourceManager::Instance().GetShopReactionImage(select_reaction_image_name);
  if (!sprite || !character_image) return;
  character_image->SetSprite(std::move(sprite));
  character_image->object().SetActive(true);
}

// Fills the detail but does not show it; ShowDetailPanel does that.
void UIShop::InitDetailPanel(const ApiResponseMasterShopProduct& data) {
  detail_shop_item->Init(data);
  detail_shop_item->SetImage(ResourceManager::Instance().GetShopItemBanner(data.image_file));
  detail_shop_item->object().SetActive(true);
  detail_shop_item->SetButtonEnabled(false);
  detail_price_text->SetText(std::to_string(data.price));
  std::string contents;
  Transform& area = contents_rect_transform->transform();
  if (data.id == kMonthlyProductId) {
    monthly_limit_text->object().SetActive(true);
    area.SetSize({area.Size().x, kMonthlyContentsHeight});
    // The date is the one given to Init; an empty one shows 0 days.
    monthly_limit_text->SetText(UiText(kMonthlyDaysText, DaysLeft(param_monthly_limit_date)));
    for (std::size_t i = 0; i < data.items.size(); ++i) {
      const ProductItemData& item = data.items[i];
      // A heading runs straight into its item; only the item lines end with a line break.
      contents += i == 0 ? "<color=#bda66b>" + UiText(kFirstItemHeading) + "</color>" : UiText(kLaterItemHeading);
      // Ids 23 to 25 get their valid days in brackets after the name; an item with id 26 shows
      // just name and amount.
      const bool daily = item.item_id >= 23 && item.item_id <= 25;
      contents += ItemName(item.item_id) + (daily ? "(" + UiText(kValidDaysText, item.valid_days) + ")" : "") + " ×" +
                  std::to_string(item.amount) + "\n";
    }
  } else {
    // Undoes what the monthly branch set, since the same panel serves the next product.
    monthly_limit_text->object().SetActive(false);
    area.SetSize({area.Size().x, kContentsHeight});
    for (const ProductItemData& item : data.items)
      contents += ItemName(item.item_id) + " ×" + std::to_string(item.amount) + "\n";
  }
  detail_info_text->SetText(contents);
}

void UIShop::ShowDetailPanel() { detail_panel_object->SetActive(true); }

void UIShop::HideDetailPanel() {
  // With the product forgotten, BuyButton reports nothing until another one is chosen.
  select_product.reset();
  detail_panel_object->SetActive(false);
}

void UIShop::uiUpdate() {
  if (!IsShowDetailPanel()) return;
  // The height is polled while the detail shows, so the scroll range follows each new text. The
  // last height may outlive a closed detail, because the content keeps its size as well.
  const float height = detail_info_text->PreferredHeight();
  if (height == detail_info_text_height) return;
  detail_info_text_height = height;
  Transform& content = detail_scroll_rect->content->transform();
  content.SetSize({content.Size().x, height});
}

void UIShop::UIShopMenuButtonActionListener(UIBase& entry, std::string_view action, const Params&) {
  auto* menu = dynamic_cast<UIShopMenuButton*>(&entry);
  // A press on the current entry is dropped. The index is not changed here but by
  // SelectMenuButton, so until the listener calls that, a second press on a new entry is reported
  // again.
  if (!menu || action != "Select" || menu->Index() == select_recommend_index) return;
  const int product = menu->RecommendData().product_id;
  const auto situation = std::ranges::find(kRecommendSituations, product, &std::pair<int, int>::first);
  // Product 401 gives situation 12; a product without a row in the table gives 0, which silences
  // the host.
  UpdateEdgarTalk(situation == std::end(kRecommendSituations) ? 0 : situation->second);
  CallAction(Action::MenuButton, {{"ID", product}, {"Index", menu->Index()}});
}

void UIShop::UIShopItemActionListener(UIBase& tile, std::string_view action, const Params&) {
  auto* item = dynamic_cast<UIShopItem*>(&tile);
  if (!item || action != "Select") return;
  // A copy, because the tile and its data go when the tiles are rebuilt while the product is still
  // needed for Buy.
  select_product = item->ProductData();
  InitDetailPanel(*select_product);
  ShowDetailPanel();
}

void UIShop::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  // The tab that is already open does not report, which spares a needless rebuild of its tiles.
  if (name == "RecommendButton_UnSelect" && select_header_index != 0) return CallAction(Action::Tab_Recommend);
  if (name == "BuySWLButton_UnSelect" && select_header_index != 1) return CallAction(Action::Tab_SWL);
  if (name == "PackButton_UnSelect" && select_header_index != 2) return CallAction(Action::Tab_Pack);
  if (name == "MainBanner") {
    if (shop_menu_button_list.empty()) return;
    const auto entry = std::ranges::find_if(shop_menu_button_list,
                                            [&](const auto& menu) { return menu->Index() == select_recommend_index; });
    if (entry == shop_menu_button_list.end()) return;
    const int id = (*entry)->RecommendData().product_id;
    const auto product = std::ranges::find(param_enabled_product_data_array, id, &ApiResponseMasterShopProduct::id);
    if (product != param_enabled_product_data_array.end()) select_product = *product;
    // The id goes out whether or not an enabled product has it, so the listener cannot count on
    // finding one.
    return CallAction(Action::MainBanner, {{"ProductID", id}});
  }
  if (name == "BuyButton") {
    if (select_product) CallAction(Action::Buy, {{"ProductID", select_product->id}});
    return;
  }
  if (name == "LawButton") return CallAction(Action::Raw);
  // The detail's own cross closes it as Back does while it shows.
  if (name == "CloseButton") HideDetailPanel();
}

}  // namespace hexwatch
