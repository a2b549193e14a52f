// The shop's panel: three tabs (recommended, gems, packs), the recommended menu with its big banner, the tiles of the
// other two tabs, the detail of one product with its Buy button, and the host, who has a line and a picture for each
// situation. It reports to the shop scene, which decides what loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/service_rows.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class AssetLoadConnect;
class Image;
class ScrollView;
struct Sprite;

// One product tile. It reports "Select".
class UIShopItem : public UIBase {
 public:
  enum class Action { Select = 0 };

  void Init(const ApiResponseMasterShopProduct& data);
  void SetImage(std::shared_ptr<Sprite> sprite);
  void SetButtonEnabled(bool enabled);
  const ApiResponseMasterShopProduct& ProductData() const { return param_product_data; }

  Handle<Button> frame_button;
  Handle<Image> frame_image;
  Handle<RichText> title_text;
  Handle<RichText> limit_text;
  Handle<RichText> item_name_num_text;
  Handle<RichText> discount_text;
  Handle<RichText> price_value_text;
  DERIVED_FIELDS(UIBase, frame_button, frame_image, title_text, limit_text, item_name_num_text, discount_text,
                 price_value_text)

 private:
  void uiButtonClick(Button& button) override;

  ApiResponseMasterShopProduct param_product_data;
};

// One entry of the recommended menu. It reports "Select".
class UIShopMenuButton : public UIBase {
 public:
  enum class Action { Select = 0 };

  void Init(const ApiResponseMasterShopRecommend& data, int index);
  void Select();
  void UnSelect();
  const ApiResponseMasterShopRecommend& RecommendData() const { return param_recommend_data; }
  int Index() const { return param_index; }

  std::vector<Handle<RichText>> menu_label_texts;
  Handle<GameObject> active_panel;
  DERIVED_FIELDS(UIBase, menu_label_texts, active_panel)

 private:
  void uiButtonClick(Button&) override { CallAction(Action::Select); }

  ApiResponseMasterShopRecommend param_recommend_data;
  int param_index = 0;
};

class UIShop : public UIBase {
 public:
  enum class Action { MenuButton = 0, Tab_Recommend = 1, Tab_SWL = 2, Tab_Pack = 3, MainBanner = 4, Buy = 5, Raw = 6 };

  void Init(std::vector<ApiResponseMasterShopProduct> product_data_array,
            std::vector<ApiResponseMasterShopRecommend> recommend_data_array, std::string monthly_date);
  void ChangePanel(int index);
  void SelectHeaderButton(int index);
  int GetHeaderIndex() const { return select_header_index; }
  void SelectMenuButton(int index);
  void SetMainBannerImage(std::shared_ptr<Sprite> sprite);
  void SetFrameImage(const std::vector<int>& product_ids);
  void UpdateEdgarTalk(int situation_id);
  void InitDetailPanel(const ApiResponseMasterShopProduct& data);
  void ShowDetailPanel();
  void HideDetailPanel();
  bool IsShowDetailPanel() const { return detail_panel_object->IsActive(); }
  // "ja", "zh" or, for any other language, "en": how products and payments name the player's language.
  static std::string LanguageCode();
  // The product's text of that type in the player's language, or empty.
  static std::string ProductText(const ApiResponseMasterShopProduct& product, int type);

  std::vector<Handle<GameObject>> header_button_select_images;
  Handle<GameObject> main_panel_object;
  Handle<GameObject> list_panel_object;
  Handle<GameObject> detail_panel_object;
  Template shop_menu_button_prefab;
  Handle<ScrollView> shop_menu_scroll_rect;
  Handle<Image> main_banner_image;
  Template shop_item_prefab;
  Handle<ScrollView> shop_item_scroll_rect;
  Handle<UIShopItem> detail_shop_item;
  Handle<RichText> detail_price_text;
  Handle<ScrollView> detail_scroll_rect;
  Handle<RichText> detail_info_text;
  Handle<Image> character_image;
  Handle<RichText> talk_text;
  Handle<GameObject> raw_limit_text;
  Handle<RichText> monthly_limit_text;
  Handle<GameObject> contents_rect_transform;
  DERIVED_FIELDS(UIBase, header_button_select_images, main_panel_object, list_panel_object, detail_panel_object,
                 shop_menu_button_prefab, shop_menu_scroll_rect, main_banner_image, shop_item_prefab,
                 shop_item_scroll_rect, detail_shop_item, detail_price_text, detail_scroll_rect, detail_info_text,
                 character_image, talk_text, raw_limit_text, monthly_limit_text, contents_rect_transform)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;

  void makeShopMenuButtons();
  void clearShopMenuButtons();
  void makeShopItem(int category_id);
  void clearShopItem();
  void UIShopMenuButtonActionListener(UIBase& entry, std::string_view action, const Params& params);
  void UIShopItemActionListener(UIBase& tile, std::string_view action, const Params& params);
  void OnReactionLoaded(AssetLoadConnect* connect);

  std::vector<ApiResponseMasterShopProduct> param_enabled_product_data_array;
  std::vector<ApiResponseMasterShopRecommend> param_enabled_recommend_data_array;
  std::string param_monthly_limit_date;
  std::vector<Handle<UIShopMenuButton>> shop_menu_button_list;
  std::vector<Handle<UIShopItem>> shop_item_list;
  int select_header_index = 0;
  int select_recommend_index = 0;
  std::string select_reaction_image_name;
  std::optional<ApiResponseMasterShopProduct> select_product;
  float detail_info_text_height = 0;
};

}  // namespace hexwatch
