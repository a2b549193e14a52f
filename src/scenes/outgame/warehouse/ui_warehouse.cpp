/*
 * Rebuilds the whole grid whenever a filter is switched on: the old icons are destroyed, the
 * inventory is read again for the chosen category, and one icon is made per entry. The toggles
 * hold the selection, and select_filter_index follows them.
 */
#include "scenes/outgame/warehouse/ui_warehouse.h"

#include "data/user_data_manager.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "scenes/shared/item_icon_panel.h"

namespace hexwatch {
namespace {

constexpr int kFilterCount = 4;

}  // namespace

std::optional<std::vector<int>> UIWareHouse::CategoriesOf(int filter_index) {
  if (filter_index == 0) return std::nullopt;
  if (filter_index > 0 && filter_index < kFilterCount) return std::vector<int>{filter_index};
  // Differs from nullopt: makeItem takes an empty list as nothing to show, and nullopt as no
  // filter.
  return std::vector<int>{};
}

void UIWareHouse::uiAwake() {
  for (int i = 0; i < std::ssize(filter_toggle_array); ++i) {
    filter_toggle_array[i]->on_changed.Add({this, [this, i](bool) { FilterToggle(i); }});
  }
}

bool UIWareHouse::uiReady() {
  makeItem();
  return true;
}

void UIWareHouse::UpdateLanguage() {
  UIBase::UpdateLanguage();
  UpdateFilter();
}

void UIWareHouse::UpdateFilter() {
  for (int i = 0; i < std::ssize(filter_toggle_array); ++i) {
    const bool on = filter_toggle_array[i]->IsOn();
    // If several toggles are on, the last one wins.
    if (on) select_filter_index = i;
    if (i < std::ssize(filter_text_array)) filter_text_array[i]->SetColor(on ? filter_on_color : filter_off_color);
  }
}

void UIWareHouse::FilterToggle(int index) {
  // The toggle that goes off reports a change too; ignoring it avoids a second rebuild.
  if (!filter_toggle_array[index]->IsOn()) return;
  UpdateFilter();
  // Set again after UpdateFilter, which could have picked another toggle that is still on.
  select_filter_index = index;
  makeItem();
}

void UIWareHouse::allRemoveItem() {
  // The exchange empties the member first, so it holds no icon that is being destroyed.
  for (ItemIconPanel* icon : std::exchange(item_icon_list, {})) {
    if (icon) icon->object().Destroy();
  }
}

void UIWareHouse::makeItem() {
  allRemoveItem();
  const std::optional<std::vector<int>> categories = CategoriesOf(select_filter_index);
  if (categories && categories->empty()) return;
  const auto list = UserDataManager::GetInventoryPossessionList(categories);
  if (list) {
    for (const UserInventoryData& entry : *list) {
      // Entries that are used up stay out of the grid.
      if (entry.amount <= 0) continue;
      ItemIconPanel& icon = *icon_template.Instantiate<ItemIconPanel>(scroll_rect->content.get());
      icon.object().SetName("icon_" + std::to_string(entry.item_id));
      icon.Init(entry.item_id, true, true, true, entry.expiring);
      icon.SetClickListener({this, &UIWareHouse::ItemIconPanelClick});
      icon.SetNum(entry.amount);
      icon.SetGetTextVisible(false);
      item_icon_list.emplace_back(&icon);
    }
  }
  scroll_rect->ScrollToTop();
}

// The action's name is "Select", whatever the spelling of its enumerator.
void UIWareHouse::ItemIconPanelClick(ItemIconPanel& icon) { CallAction("Select", {{"ItemID", icon.GetID()}}); }

}  // namespace hexwatch
