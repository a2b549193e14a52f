// The items that the player holds, as a grid of icons filtered by a row of category toggles: all, and the major
// categories 1, 2 and 3. An item held with several expiry days shows once for each. A tap on an icon reports
// "Select" with its "ItemID".
#pragma once

#include <string>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class ItemIconPanel;
class ScrollView;
class Toggle;

class UIWareHouse : public UIBase {
 public:
  enum class Action { SELECT };

  // The major categories that a filter lists; none for every item, and an empty list for an unknown filter.
  static std::optional<std::vector<int>> CategoriesOf(int filter_index);

  void makeItem();
  void FilterToggle(int index);
  void UpdateFilter();
  void allRemoveItem();
  void UpdateLanguage() override;

  std::vector<Handle<Toggle>> filter_toggle_array;
  std::vector<Handle<RichText>> filter_text_array;
  Handle<ScrollView> scroll_rect;
  Template icon_template;  // Of an ItemIconPanel.
  Color filter_on_color = Color::White();
  Color filter_off_color = Color::Black();
  DERIVED_FIELDS(UIBase, filter_toggle_array, filter_text_array, scroll_rect, icon_template, filter_on_color,
                 filter_off_color)

 private:
  void uiAwake() override;
  void ItemIconPanelClick(ItemIconPanel& icon);
  void uiStart() override { UpdateLanguage(); }
  bool uiReady() override;

  std::vector<Handle<ItemIconPanel>> item_icon_list;
  int select_filter_index = 0;
};

}  // namespace hexwatch
