/*
 * Looks an item up in the master data, writes its texts and held amount, and fits the scroll
 * content to the description. Init only sets texts and the scroll position; the height follows in
 * the next uiUpdate.
 */
#include "scenes/characters/shared/ui_simple_item_info.h"

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {
namespace {

// Middle categories of the pseudo-items, whose major category is 0.
enum class PseudoItem { PaidCurrency = 1, FreeCurrency = 2, Money = 3, Stamina = 5 };

}  // namespace

std::string UISimpleItemInfo::HeldText(int item_id) {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  if (!item) return {};
  // Ordinary items are counted in the inventory. Major category 0 is read from the player's
  // balances instead.
  if (item->major_category != 0) return std::to_string(UserDataManager::GetInventoryNum(item_id));
  switch (static_cast<PseudoItem>(item->middle_category)) {
    // Both currencies show their sum: 300 paid and 50 free read 350 for either item.
    case PseudoItem::PaidCurrency:
    case PseudoItem::FreeCurrency:
      return std::to_string(UserDataManager::GetPlayerSWL() + UserDataManager::GetPlayerFreeSWL());
    case PseudoItem::Money:
      return std::to_string(UserDataManager::GetDoller());
    case PseudoItem::Stamina:
      return std::to_string(UserDataManager::GetStamina());
  }
  return {};
}

void UISimpleItemInfo::Init(int item_id) {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  if (!item) LOG_WARNING("no master row for item {}", item_id);
  item_name_text->SetText(item ? item->Name() : "");
  have_value_text->SetText(HeldText(item_id));
  description_text->SetText(item ? item->InfoText() + "\n" + item->FlavorText() : "");
  scroll_rect->ScrollToTop();
}

// Remembers the height with its margin, so a text of 120 and a margin of 10 set 130 once, and the
// content is resized again only when that total changes.
void UISimpleItemInfo::uiUpdate() {
  const float height = description_text->PreferredHeight() + scroll_margin;
  if (height == scroll_height_) return;
  Transform& content = scroll_rect->content->transform();
  content.SetSize({content.Size().x, height});
  scroll_height_ = height;
}

void UISimpleItemInfo::uiButtonClick(Button& button) {
  if (button.object().name() == "Mask") CallAction(Action::Mask);
}

}  // namespace hexwatch
