/*
 * Builds the scrolling list of lendable supporters and relays what the player does with a row. The
 * list keeps the players and the party it was given, makes one row per usable supporter and
 * decides which rows are covered as already in the party. Each row fills itself from its player's
 * record and decides by server time whether it is used up. Clicks travel from the row to the list
 * and on to the list's listener, with the player's uuid as the only parameter.
 */
#include "scenes/characters/party/ui_support_select.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {

bool UISupportSelectItem::IsUsedToday(std::string_view last_support_time, DateTime now_utc) {
  // An unset time is sorted out before parsing; a time that cannot be parsed likewise counts as
  // not borrowed.
  if (Util::IsOpenBound(last_support_time)) return false;
  const std::optional<DateTime> used_at = Util::ConvDateTimeParse_UTC(last_support_time);
  if (!used_at) return false;
  // The first game-day change after the borrowing is compared with the present moved onto the game
  // clock. The comparison is strict, so the supporter is free again at the very moment of the
  // change.
  return Util::GetGameChangeDate(*used_at) > now_utc + Util::kGameClockOffset;
}

void UISupportSelectItem::uiAwake() {
  // A row filled while its list was hidden is created only when the list shows: keep what it was given.
  if (!param_support_player_data_.uuid.empty()) return;
  under_organization_mask_object->SetActive(false);
  used_mask_object->SetActive(false);
}

void UISupportSelectItem::Init(const ApiResponseRecommendedPlayerData& player_data) {
  param_support_player_data_ = player_data;
  UpdateDisplay();
}

// At most one cover shows, and the party's wins over the used one. Hiding it does not bring the
// used cover back, and Init sets that cover anew, so this has to be called after Init.
void UISupportSelectItem::SetOrganizationMaskVisible(bool is_visible) {
  under_organization_mask_object->SetActive(is_visible);
  if (is_visible) used_mask_object->SetActive(false);
}

void UISupportSelectItem::UpdateDisplay() {
  const ApiResponseRecommendedPlayerData& player = param_support_player_data_;
  const ApiResponseFriendUnit& supporter = player.supporter;
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(supporter.UnitId());
  if (!master) LOG_WARNING("no master row for the supporter's unit {}", supporter.unit_id);
  ResourceManager& resources = ResourceManager::Instance();

  // Icon ranks count from 1 while promotions count from 0, hence the added one here and for the
  // partner.
  character_icon_image->SetSprite(resources.GetFS(supporter.UnitId(), supporter.promotion_num + 1));
  character_name_text->SetText(master ? master->Name() : "");
  class_icon_image->SetSprite(master ? resources.GetClassIcon(master->ClassID) : nullptr);
  // A promotion other than 1 or 2 falls back to the first badge, so 3 shows the same one as 0.
  const int badge = supporter.promotion_num == 1 || supporter.promotion_num == 2 ? supporter.promotion_num : 0;
  if (badge < std::ssize(promotion_sprites)) promotion_icon_image->SetSprite(promotion_sprites[badge]);
  lv_value_text->SetText(std::to_string(
      CharacterDataCalcurator::GetCharacterLv(supporter.UnitId(), supporter.exp, supporter.promotion_num, 0)));
  limit_break_text->SetText("+" + std::to_string(supporter.limit_break_num));
  limit_break_text->object().SetActive(supporter.limit_break_num > 0);

  // The chosen skill counts from 1; 0 or a place past the list shows no level.
  const std::vector<std::string> levels = Split(supporter.skill_levels, ',');
  const int chosen = supporter.set_skill;
  skill_lv_text->SetText(chosen >= 1 && chosen <= std::ssize(levels) ? std::string(Trim(levels[chosen - 1])) : "");
  skill_icon_image->SetSprite(master ? resources.GetSkillIcon(master->SkillID1) : nullptr);

  partner_icon_image->SetSprite(resources.GetFS(UnitID{player.partner_id}, player.partner.promotion_num + 1));
  player_name_text->SetText(player.name);
  // The server's time is used, so the device's clock has no influence on the cover.
  used_mask_object->SetActive(
      IsUsedToday(player.friend_info.last_support_time, ConnectManager::GetServerTimeAtDateTime_UTC()));
}

void UISupportSelectItem::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  const Params params{{"SupporterUUID", param_support_player_data_.uuid}};
  if (name == "SupportIcon") CallAction(Action::Detail, params);
  if (name == "SelectButton") CallAction(Action::Select, params);
}

void UISupportSelect::Init(std::vector<ApiResponseRecommendedPlayerData> recommended_player_data_array,
                           std::vector<UnitID> party_data) {
  param_recommended_player_data_array_ = std::move(recommended_player_data_array);
  param_party_data_ = std::move(party_data);
  makeSupportItems();
}

// The handles are cleared together with the row objects they refer to, so that GetItems does not
// list destroyed rows.
void UISupportSelect::ClearSupportItem() {
  scroll_rect->content->DestroyChildren();
  support_select_item_list_.clear();
}

void UISupportSelect::makeSupportItems() {
  ClearSupportItem();
  // A rebuilt list starts at its origin instead of keeping the previous scroll position.
  scroll_rect->content->transform().SetAnchoredPosition({0, 0});
  for (const ApiResponseRecommendedPlayerData& player : param_recommended_player_data_array_) {
    if (player.supporter.id <= 0) continue;
    auto* item = support_select_item.Instantiate<UISupportSelectItem>(&*scroll_rect->content);
    if (!item) return;
    item->object().SetName("SupportItem");
    // The row is shown before it is filled. If it only awakes later, because the list itself is
    // hidden, uiAwake finds the uuid and leaves the covers alone.
    item->Show();
    item->Init(player);
    item->SetUIActionCallListener({this, &UISupportSelect::UISupportSelectItemActionListener});
    const CharacterData* lent = CharacterMaster::Instance().GetCharacterData(UnitID{player.supporter_id});
    // Units are matched by the ID in their master rows. A lent unit or a member without a row
    // matches nothing, and the row then keeps whatever used cover Init gave it.
    const bool in_party = lent && std::ranges::any_of(param_party_data_, [lent](UnitID member) {
                            const CharacterData* own = CharacterMaster::Instance().GetCharacterData(member);
                            return own && own->ID == lent->ID;
                          });
    item->SetOrganizationMaskVisible(in_party);
    support_select_item_list_.emplace_back(item);
  }
  // Counts the rows made, so players skipped for lack of a supporter are not included.
  page_value_text->SetText(std::to_string(support_select_item_list_.size()));
}

void UISupportSelect::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  if (name == "BackButton") CallAction(Action::Back);
  if (name == "HomeButton") CallAction(Action::Home);
}

void UISupportSelect::UISupportSelectItemActionListener(UIBase& /*item*/, std::string_view action,
                                                        const Params& params) {
  // Other actions stop here, and the parameters are rebuilt so that nothing but the uuid leaves
  // the list.
  if (action != "Detail" && action != "Select") return;
  CallAction(action, {{"SupporterUUID", params.Get("SupporterUUID")}});
}

}  // namespace hexwatch
