#include "scenes/outgame/warehouse/ui_warehouse.h"

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kDaysLeftText = 97310;
constexpr int kFilterCount = 4;

int DaysLeft(const std::string& expiring) {
  const std::optional<DateTime> limit = Util::ConvDateTimeParse_UTC(expiring);
  if (!limit) return 0;
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::days>(*limit - ConnectManager::GetServerTimeAtDateTime_UTC()).count());
}

}  // namespace

std::optional<std::vector<int>> UIWareHouse::CategoriesOf(int filter_index) {
  if (filter_index == 0) return std::nullopt;
  if (filter_index > 0 && filter_index < kFilterCount) return std::vector<int>{filter_index};
  return std::vector<int>{};
}

void UIWareHouse::uiAwake() {
  icon_template->SetActive(false);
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
    if (on) select_filter_index = i;
    if (i < std::ssize(filter_text_array)) filter_text_array[i]->SetColor(on ? filter_on_color : filter_off_color);
  }
}

void UIWareHouse::FilterToggle(int index) {
  if (!filter_toggle_array[index]->IsOn()) return;
  UpdateFilter();
  select_filter_index = index;
  makeItem();
}

void UIWareHouse::allRemoveItem() {
  for (GameObject* icon : std::exchange(item_icon_list, {})) {
    if (icon) icon->Destroy();
  }
}

void UIWareHouse::makeItem() {
  allRemoveItem();
  const std::optional<std::vector<int>> categories = CategoriesOf(select_filter_index);
  if (categories && categories->empty()) return;
  const auto list = UserDataManager::GetInventoryPossessionList(categories);
  if (list) {
    for (const UserInventoryData& entry : *list) {
      if (entry.amount > 0) item_icon_list.emplace_back(&AddIcon(entry.item_id, entry.amount, entry.expiring));
    }
  }
  scroll_rect->ScrollToTop();
}

GameObject& UIWareHouse::AddIcon(int item_id, int amount, const std::string& expiring) {
  GameObject& icon = icon_template->Clone(scroll_rect->content.get());
  icon.SetName("icon_" + std::to_string(item_id));
  icon.SetActive(true);
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  Util::FindChildImageByName(icon, "Picture")->SetSprite(ResourceManager::Instance().GetItemIcon(item_id));
  Util::FindChildRichTextByName(icon, "Name")->SetText(item ? item->Name() : "");
  Util::FindChildRichTextByName(icon, "Count")->SetText(std::to_string(amount));
  GameObject* limit = Util::FindChildGameObjectByName(icon, "Limit");
  limit->SetActive(!expiring.empty());
  if (!expiring.empty())
    Util::FindChildRichTextByName(*limit, "Label")->SetText(UiText(kDaysLeftText, DaysLeft(expiring)));
  icon.GetComponent<Button>()->on_click.Add({this, [this, item_id] {
                                               CallAction(Action::SELECT, {{"ItemID", item_id}});
                                             }});
  return icon;
}

}  // namespace hexwatch
