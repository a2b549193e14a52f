// An event's exchange: its picture and texts, the token count, the offers, and the detail panel in which the player
// chooses how many to take. It reports "Back", "Home", and "Exchange" with "SORT" and "COUNT".
#pragma once

#include <vector>

#include "data/master/service_rows.h"
#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
class LocalizeRichTextUI;
class ScrollView;
class UIExchangeItem;

class UIExchange : public UIBase {
 public:
  enum class Action { Back, Home, Exchange };

  // Call it again whenever the counts change: it copies them, rebuilds the rows and closes the
  // detail panel.
  void Init(int event_id, const std::vector<ApiItemExchange>& item_exchanges);
  void makeScrollViewItem();
  void AllClearScrollViewItem();
  // Reads the inventory afresh, so it belongs after the received items have been stored.
  void UpdateTokenNum();
  void ShowDetailPanel(const UIExchangeItem& row);
  void UpdateUseNum();

  Handle<Image> top_image;
  Handle<Image> token_item_icon;
  Handle<RichText> token_item_num_text;
  Handle<RichText> info_text;
  Handle<RichText> desc_text;
  Handle<ScrollView> scroll_rect;
  Handle<UIExchangeItem> template_item;
  Handle<GameObject> detail_panel_object;
  Handle<Image> detail_item_icon;
  Handle<RichText> detail_item_name_text;
  Handle<RichText> detail_item_info_text;
  Handle<Image> detail_use_item_icon;
  // Shows the same picture as detail_use_item_icon.
  Handle<Image> detail_use_item_icon_small;
  Handle<RichText> detail_use_item_num_text;
  Handle<RichText> detail_get_item_name_text;
  Handle<RichText> detail_get_item_num_text;
  Handle<RichText> detail_exchange_num_text;
  // The price of the whole choice, while detail_use_item_num_text is the price of one exchange.
  Handle<RichText> detail_sum_num_text;
  Handle<Button> detail_exchange_button;
  Handle<LocalizeRichTextUI> have_label_text;
  Handle<LocalizeRichTextUI> have_value_text;
  DERIVED_FIELDS(UIBase, top_image, token_item_icon, token_item_num_text, info_text, desc_text, scroll_rect,
                 template_item, detail_panel_object, detail_item_icon, detail_item_name_text, detail_item_info_text,
                 detail_use_item_icon, detail_use_item_icon_small, detail_use_item_num_text, detail_get_item_name_text,
                 detail_get_item_num_text, detail_exchange_num_text, detail_sum_num_text, detail_exchange_button,
                 have_label_text, have_value_text)

 private:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;
  void ExchangeItemActionListener(UIBase& row, std::string_view action, const Params& params);
  // The most that the selected offer allows now, or 0 while none is selected.
  int MaxNum() const;

  int param_event_id = 0;
  // Empty when the master data has no event with this id.
  std::optional<ApiResponseMasterEvent> param_event_data;
  // What the server reports as taken, not what is left; makeScrollViewItem does the subtraction.
  std::vector<ApiItemExchange> param_item_exchanges;
  // The cloned rows, which AllClearScrollViewItem destroys before new ones are made.
  std::vector<Handle<UIExchangeItem>> exchange_item_list;
  // How many times to take the offer, not how many pieces it yields. The buttons keep it from
  // falling below 0.
  int current_num = 0;
  // Set by a tap on a row, and read for the limit, the price and the "SORT" that is reported.
  Handle<UIExchangeItem> select_exchange_item;
};

}  // namespace hexwatch
