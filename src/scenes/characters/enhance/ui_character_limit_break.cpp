/*
 * Shows what the unit's next limit-break step costs and checks that the player can pay before the
 * scene hears of it. Init finds the unit's shard item, then UpdateDisplay reads the tables and
 * keeps the shard and coin costs in members. The click handler and the info text work from those
 * members, so UpdateDisplay has to run again whenever the unit's step changes.
 */
#include "scenes/characters/enhance/ui_character_limit_break.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

constexpr int kShortOfCoinsText = 16004;
constexpr int kInfoText = 17003;
constexpr int kCautionText = 17007;
constexpr int kShortOfItemsText = 57;

}  // namespace

void UICharacterLimitBreak::Init(UnitID unit_id) {
  param_character_id = unit_id;
  select_item_id = getUseItemId(unit_id);
  UpdateDisplay();
}

// Searches the item table for the shard whose param is this unit's id. The id range matters
// because param means other things for other items, such as experience for books. The result is 0
// if the unit has no shard.
int UICharacterLimitBreak::getUseItemId(UnitID unit_id) {
  for (const ApiResponseMasterItemData& item : MasterDataManager::GetAllItemData()) {
    if (item.id >= kFirstShardItem && item.id <= kLastShardItem && item.param == static_cast<int>(unit_id))
      return item.id;
  }
  return 0;
}

void UICharacterLimitBreak::UpdateDisplay() {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  // A unit that is not owned is drawn as step 0, and one without master data as rarity 0.
  const int step = owned ? owned->LimitBreakNum : 0;
  const int rarity = master ? master->Rarity : 0;
  const CharacterMaster& tables = CharacterMaster::Instance();

  item_icon_image->SetSprite(ResourceManager::Instance().GetItemIcon(select_item_id));
  item_have_num_text->SetText(std::to_string(UserDataManager::GetInventoryNum(select_item_id)));
  now_lv_value_text->SetText("+" + std::to_string(step));
  // With a top step of 5, a unit at 4 shows "+5", while one at 5 shows "-" and has its button off.
  const bool at_top = step + 1 > tables.GetLimitBreakMaxLevel();
  after_lv_value_text->SetText(at_top ? "-" : "+" + std::to_string(step + 1));
  limit_break_button->SetInteractable(!at_top);

  // Costs and chance are looked up for the step being bought, so a unit at +2 asks for step 3.
  use_value = tables.GetLimitBreakRequiredNum(step + 1, rarity);
  use_text->SetText(std::to_string(use_value));
  use_doller = tables.GetLimitBreakDoller(step + 1, rarity);
  use_doller_num_text->SetText(std::to_string(use_doller));
  // The table holds a fraction: 0.25 is shown as 25.
  const float percent = tables.GetLimitBreakProbability(step + 1, rarity) * 100.0f;
  rate_value_text->SetText(FormatNumber(percent));
  updateInfoText();
}

std::string UICharacterLimitBreak::ItemName() const {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(select_item_id);
  return item && select_item_id > 0 ? item->Name() : "";
}

void UICharacterLimitBreak::updateInfoText() {
  const std::string name = ItemName();
  // Without a shard item there is no name or amount to put into the sentence, so it stays empty.
  info_text->SetText(select_item_id <= 0 ? "" : UiText(kInfoText, name, use_value));
  caution_text->SetText(UiText(kCautionText, name));
}

void UICharacterLimitBreak::UpdateLanguage() {
  UIBase::UpdateLanguage();
  // These two texts are built with the item's name and amount, so they have to be put together
  // again after a language change.
  updateInfoText();
}

void UICharacterLimitBreak::uiButtonClick(Button& button) {
  if (button.name() == "CancelButton") return CallAction(Action::Cancel);
  if (button.name() != "LimitBreakButton") return;
  // Handed to both dialogs, so that their OK comes back to this panel, which closes them.
  const UIActionCall listener(this, &UICharacterLimitBreak::UIDialogActionListener);
  // Returns at once, so a player short of both coins and shards is told about the coins alone.
  if (UserDataManager::GetDoller() < use_doller)
    return CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(kShortOfCoinsText), listener, false);
  // Exactly the needed number is enough. The scene gets the same amount that the panel displayed.
  if (UserDataManager::GetInventoryNum(select_item_id) >= use_value)
    return CallAction(Action::LimitBreak, {{"ItemID", select_item_id}, {"ItemNum", use_value}});
  CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(kShortOfItemsText, ItemName()), listener, false);
}

void UICharacterLimitBreak::UIDialogActionListener(UIBase&, std::string_view action_name, const Params&) {
  if (action_name == "OK") CommonScene::HideDialog();
}

}  // namespace hexwatch
