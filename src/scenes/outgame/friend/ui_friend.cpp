/*
 * Draws the friends panel and turns its buttons into actions for the scene. SelectView opens a tab
 * and resets what the last one left behind, including the chosen player and the search result.
 * Pressing a row stores its player in select_friend_data and reports SearchDetail, after which the
 * scene has the profile drawn from that player and enlarged. Both lists come from the one array of
 * friends, sorted in place and filtered by the direction of the follow. Pictures are only fetched
 * here, by unit and rank; the scene loads them beforehand.
 */
#include "scenes/outgame/friend/ui_friend.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "net/api/requests.h"
#include "scenes/outgame/friend/ui_friend_list_item.h"

namespace hexwatch {
namespace {

constexpr int kCopiedTitle = 26018;
constexpr int kCopiedText = 26019;
constexpr int kFollows = ApiFriendUpdate::FRIEND_STATUS_FOLLOW;
constexpr std::string_view kStartFormat = "UTC yyyy/MM/dd";
constexpr float kArrowDown = 90;
constexpr float kArrowUp = 270;

// A date that cannot be parsed is shown as blank.
std::string StartDay(const std::string& created_at) {
  const std::optional<DateTime> created = Util::ConvDateTimeParse_UTC(created_at);
  return created ? Util::ConvDateTimeString_UTC(*created, kStartFormat) : "";
}

// A log-in time that cannot be parsed becomes the default DateTime, so such players tie with one
// another and can still be sorted.
DateTime LastLogin(const ApiResponseFriendData& data) {
  return Util::ConvDateTimeParse_UTC(data.player.last_login).value_or(DateTime{});
}

int FollowMax() {
  return MasterDataManager::GetFollowMax(UserDataCalculator::GetPlayerLevel(UserDataManager::GetPlayerExp(), 0));
}

std::string WithBreaks(int text_no) { return ReplaceAll(UiText(text_no), "<br>", "\n"); }

}  // namespace

// With `up` the larger value comes first: experience 500 is listed before 300, and without it
// after. Equal values answer false both ways, as the sort requires. Experience is compared and not
// the level, so two partners of the same level may still differ.
bool UIFriend::SortsBefore(const ApiResponseFriendData& a, const ApiResponseFriendData& b, bool by_level, bool up) {
  if (by_level) {
    return up ? a.player.partner.exp > b.player.partner.exp : a.player.partner.exp < b.player.partner.exp;
  }
  return up ? LastLogin(a) > LastLogin(b) : LastLogin(a) < LastLogin(b);
}

void UIFriend::uiAwake() {
  // The template itself stays hidden; makeFollowItems switches on each clone.
  friend_item_template->object().SetActive(false);
  message_input_field->on_end_edit.Add({this, &UIFriend::MessageEndEditListener});
  Hide();
}

bool UIFriend::uiReady() {
  search_friend_item->SetUIActionCallListener({this, &UIFriend::FriendItemActionListener});
  return true;
}

// Keeps its own copy of the list, which sorting reorders, and always opens the profile view.
void UIFriend::Init(const std::vector<ApiResponseFriendData>& friend_data_array) {
  param_friend_data_array = friend_data_array;
  SelectView(kProfileView);
}

// An index of -1, the value before a first choice, leaves every tab unselected and every view
// hidden. Selecting the open view again is allowed and redraws it.
void UIFriend::SelectView(int index) {
  for (int i = 0; i < std::ssize(left_panel_select_buttons); ++i) {
    left_panel_select_buttons[i]->SetActive(i == index);
    left_panel_unselect_buttons[i]->SetActive(i != index);
  }
  user_info_view_object->SetActive(index == kProfileView);
  list_view_object->SetActive(index == kFollowView || index == kFollowerView);
  input_code_view_object->SetActive(index == kSearchView);
  // This must precede the drawing of the profile, because ChangeFullView lets the message be
  // edited only while no player is chosen.
  select_friend_data.reset();
  if (index == kProfileView) UpdateUserInfoView(true);
  if (index == kFollowView || index == kFollowerView) {
    // Each opening of a list starts again by log-in, earliest first.
    select_sort_lv = false;
    is_sort_up = false;
    ShowSort();
    makeFollowItems(index == kFollowView);
    // makeFollowItems must have run, as the count is that of the rows it built. The limit is shown
    // only for the players followed, since followers have none here.
    friend_num_text->SetText(std::to_string(scroll_item_list.size()));
    friend_max_text->object().SetActive(index == kFollowView);
    friend_max_text->SetText("/" + std::to_string(FollowMax()));
  }
  friend_code_input_field->SetText("", Notify::No);
  search_friend_item->object().SetActive(false);
  select_view_index = index;
}

void UIFriend::makeFollowItems(bool is_follow) {
  // The list is emptied before its rows are destroyed, so it never holds a destroyed row.
  for (UIFriendListItem* row : std::exchange(scroll_item_list, {})) {
    if (row) row->object().Destroy();
  }
  // The sort is stable, so players with equal values keep their order from before.
  std::ranges::stable_sort(param_friend_data_array, [this](const auto& a, const auto& b) {
    return SortsBefore(a, b, select_sort_lv, is_sort_up);
  });
  for (const ApiResponseFriendData& data : param_friend_data_array) {
    // The two statuses are the two directions of a follow, so players who follow each other appear
    // in both lists.
    const int status = is_follow ? data.status_to_another : data.status_from_another;
    if (status != kFollows) continue;
    UIFriendListItem& row = Clone(*friend_item_template, friend_list->content.get());
    row.object().SetName("FriendItem");
    row.object().SetActive(true);
    row.SetUIActionCallListener({this, &UIFriend::FriendItemActionListener});
    row.SetData(data);
    row.updateDisplay();
    row.UpdateLanguage();
    scroll_item_list.emplace_back(&row);
  }
  friend_list->ScrollToTop();
}

void UIFriend::ShowSort() {
  const auto look = [this](Button& button, RichText& text, Image& arrow, bool active) {
    if (auto* image = button.GetComponent<Image>()) image->SetSprite(sort_button_sprites[active ? 1 : 0]);
    text.SetColor(active ? sort_on_color : sort_off_color);
    arrow.SetColor(active ? sort_on_color : sort_off_color);
    // The inactive button's arrow points down because a press on that button starts with
    // is_sort_up false.
    arrow.transform().SetRotation(FromEuler({0, 0, active && is_sort_up ? kArrowUp : kArrowDown}));
  };
  look(*sort_lv_button, *sort_lv_button_text, *sort_lv_arrow_image, select_sort_lv);
  look(*sort_login_button, *sort_login_button_text, *sort_login_arrow_image, !select_sort_lv);
}

// A press on the active button reverses the order; a press on the other changes the key. From the
// opening state, pressing the level button twice lists the least experience first, then the most.
void UIFriend::Sort(bool by_level) {
  if (select_sort_lv == by_level) {
    is_sort_up = !is_sort_up;
  } else {
    select_sort_lv = by_level;
    is_sort_up = false;
  }
  ShowSort();
  makeFollowItems(select_view_index == kFollowView);
}

// Pictures go by rank, which counts from 1, but the position is looked up by promotion_num as it
// stands: a promotion_num of 2 takes the picture of rank 3 and the position for 2.
void UIFriend::DrawPartner(UnitKey unit, const ApiResponseFriendUnit& partner) {
  ResourceManager& pictures = ResourceManager::Instance();
  const int rank = partner.promotion_num + 1;
  partner_bdp_image->SetSprite(pictures.GetFULL(unit, rank));
  // The native size is that of the sprite just set, so this follows SetSprite.
  partner_bdp_image->SetNativeSize();
  partner_fs_image->SetSprite(pictures.GetFS(unit, rank));
  const auto* place =
      MasterDataManager::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::FRIEND, unit, partner.promotion_num);
  Transform& picture = partner_bdp_image->transform();
  // A unit without a position of its own stands at the origin in its natural scale.
  picture.SetAnchoredPosition(place ? place->position : Vec2(0));
  picture.SetScale(Vec3(place ? place->scale : 1));
  partner_lv_text->SetText(
      std::to_string(CharacterDataCalcurator::GetCharacterLv(unit, partner.exp, partner.promotion_num)));
  // The number is shown only above zero, so "+0" never appears.
  partner_limit_break_text->object().SetActive(partner.limit_break_num > 0);
  partner_limit_break_text->SetText("+" + std::to_string(partner.limit_break_num));
}

void UIFriend::DrawSupporter(UnitKey unit, const ApiResponseFriendUnit& supporter, int skill_index, int skill_level) {
  supporter_icon->SetSprite(ResourceManager::Instance().GetFS(unit, supporter.promotion_num + 1));
  supporter_lv_text->SetText(
      std::to_string(CharacterDataCalcurator::GetCharacterLv(unit, supporter.exp, supporter.promotion_num)));
  supporter_limit_break_text->object().SetActive(supporter.limit_break_num > 0);
  supporter_limit_break_text->SetText("+" + std::to_string(supporter.limit_break_num));
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit);
  supporter_unit_name->SetText(master ? master->Name() : "");
  // Without master data the name is blank and each skill is 0.
  const int skills[] = {master ? master->SkillID1 : 0, master ? master->SkillID2 : 0, master ? master->SkillID3 : 0};
  // The index counts from 0 but SkillName from 1: index 1 takes the icon of SkillID2 and the name
  // from SkillName(2).
  const int index = std::clamp(skill_index, 0, 2);
  skill_icon->SetSprite(ResourceManager::Instance().GetSkillIcon(skills[index]));
  skill_name_text->SetText(master ? master->SkillName(index + 1) : "");
  skill_lv_text->SetText(std::to_string(skill_level));
}

// Draws the player's own profile from the saved user data, or else the chosen player's, doing
// nothing if none is chosen. Both ways pass through ChangeFullView(false), which sets the shared
// buttons; the lines after it adjust them and must stay after it.
void UIFriend::UpdateUserInfoView(bool is_my) {
  if (is_my) {
    const UnitID partner = UserDataManager::GetPartnerID();
    const UserCharacterData* own_partner = UserDataManager::GetCharacterData(partner);
    // If the player has no record of the partner, these default values are drawn.
    ApiResponseFriendUnit shown_partner;
    if (own_partner) {
      shown_partner = {.exp = static_cast<int>(own_partner->Exp),
                       .promotion_num = own_partner->PromotionNum,
                       .limit_break_num = own_partner->LimitBreakNum};
    }
    DrawPartner(partner, shown_partner);
    player_name_text->SetText(UserDataManager::GetPlayerName());
    user_message_obj->SetActive(true);
    support_message_obj->SetActive(false);
    // Remembering the saved text lets MessageEndEditListener tell a real edit from a field left
    // unchanged.
    current_message = UserDataManager::GetPlayerMessage();
    message_input_field->SetText(current_message, Notify::No);
    message_placeholder->SetActive(true);
    message_input_field->SetInteractable(true);
    friend_code_text->SetText(UserDataManager::GetUUID());
    start_text->SetText(StartDay(UserDataManager::GetCreateDate()));
    have_unit_num_text->SetText(std::to_string(UserDataManager::GetCharacterPossessionArray().size()));

    const UnitID supporter = UserDataManager::GetSupporterID();
    const UserCharacterData* own_supporter = UserDataManager::GetCharacterData(supporter);
    ApiResponseFriendUnit shown_supporter;
    int skill_index = 0;
    int skill_level = 1;
    if (own_supporter) {
      shown_supporter = {.exp = static_cast<int>(own_supporter->Exp),
                         .promotion_num = own_supporter->PromotionNum,
                         .limit_break_num = own_supporter->LimitBreakNum};
      // The clamp comes first because the next line uses the index to read SkillLevels.
      skill_index = std::clamp(own_supporter->SelectSkillIndex, 0, 2);
      skill_level = own_supporter->SkillLevels[skill_index];
    }
    DrawSupporter(supporter, shown_supporter, skill_index, skill_level);
    ChangeFullView(false);
    follow_button->object().SetActive(false);
    un_follow_button->object().SetActive(false);
    friend_code_copy_button->object().SetActive(true);
    supporter_edit_button->object().SetActive(true);
    back_button->object().SetActive(false);
    return;
  }
  if (!select_friend_data) return;
  const ApiResponseFriendData& other = *select_friend_data;
  const ApiResponseFriendPlayer& player = other.player;
  DrawPartner(static_cast<int>(player.partner_id), player.partner);
  player_name_text->SetText(player.name);
  user_message_obj->SetActive(false);
  support_message_obj->SetActive(true);
  support_message_text->SetText(player.players_comment);
  message_input_field->SetInteractable(false);
  friend_code_text->SetText(player.uuid);
  start_text->SetText(StartDay(player.created_at));
  have_unit_num_text->SetText(std::to_string(player.unit_count));
  // Levels arrive as text separated by commas, of which the first is shown: "3,1,2" gives 3, and
  // an empty or unreadable entry gives 1.
  const std::vector<std::string> levels = Split(player.supporter.skill_levels, ',');
  const int first_level = levels.empty() ? 1 : ParseInt(Trim(levels.front())).value_or(1);
  DrawSupporter(static_cast<int>(player.supporter_id), player.supporter, 0, first_level);
  ChangeFullView(false);
  // Only one of the two buttons can be pressed at a time, as a status of 0 means not followed.
  un_follow_button->SetInteractable(other.status_to_another != 0);
  follow_button->SetInteractable(other.status_to_another == 0);
  friend_code_copy_button->object().SetActive(false);
  supporter_edit_button->object().SetActive(false);
}

// Brings up the profile over whichever view was open. The tabs and select_view_index are left
// alone, which is how the scene can return to that view on FullViewBack.
void UIFriend::ChangeFullView(bool is_full) {
  Transform& place = profile_object->transform();
  place.SetScale(Vec3(is_full ? 1 : normal_scale));
  place.SetAnchoredPosition(is_full ? full_position : normal_position);
  if (share_button) share_button->SetActive(false);
  back_button->object().SetActive(is_full);
  message_input_field->SetInteractable(!is_full && !select_friend_data);
  follow_button->object().SetActive(is_full);
  un_follow_button->object().SetActive(is_full);
  friend_code_copy_button->object().SetActive(!is_full);
  supporter_edit_button->object().SetActive(!is_full);
  user_info_view_object->SetActive(true);
  list_view_object->SetActive(false);
  input_code_view_object->SetActive(false);
}

// The scene passes this panel's own selection back in, so friend_data may refer to
// select_friend_data itself and must not be cleared before it is read. An empty value hides the
// earlier result.
void UIFriend::FriendSearchInit(const std::optional<ApiResponseFriendData>& friend_data) {
  select_friend_data = friend_data;
  search_friend_item->object().SetActive(friend_data.has_value());
  if (!friend_data) return;
  search_friend_item->SetData(*friend_data);
  search_friend_item->updateDisplay();
  search_friend_item->UpdateLanguage();
}

// Only notes the edit; the scene sends it when the player moves on. Ending an edit with the same
// text does not raise the flag.
void UIFriend::MessageEndEditListener(const std::string& text) {
  if (text == current_message) return;
  current_message = text;
  is_message_update = true;
}

// The code copied is always the player's own, and the copy button is hidden on other players'
// profiles.
void UIFriend::CopyFriendCode() {
  Device::SetClipboard(UserDataManager::GetUUID());
  CommonScene::ShowDialog(WithBreaks(kCopiedTitle), WithBreaks(kCopiedText));
}

void UIFriend::FriendItemActionListener(UIBase& panel, std::string_view action, const Params&) {
  const auto* row = dynamic_cast<UIFriendListItem*>(&panel);
  if (!row || action != "Detail") return;
  // The player is stored before the action is reported, since the scene's answer draws the profile
  // from this field.
  select_friend_data = row->Data();
  CallAction(Action::SearchDetail);
}

void UIFriend::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  // The order must match the view numbers, because the position goes straight to SelectView: the
  // third name opens view 2, the followers.
  static constexpr std::string_view kTabs[] = {"UnSelectUserInfo", "UnSelectFollow", "UnSelectFollower",
                                               "UnSelectSearchFriend"};
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    if (name != kTabs[i]) continue;
    if (i == select_view_index) return;
    SelectView(i);
    return CallAction(Action::ChangeView);
  }
  if (name == "BackButton") return CallAction(Action::FullViewBack);
  if (name == "SupportEditButton") return CallAction(Action::EditSupporter);
  if (name == "UnFollowButton") return CallAction(Action::UnFollow);
  if (name == "FollowButton") return CallAction(Action::Follow);
  if (name == "SearchButton") {
    const std::string code = friend_code_input_field->Text();
    // An empty code is ignored and no search is sent.
    if (!code.empty()) CallAction(Action::Search, {{"Code", code}});
    return;
  }
  if (name == "CopyButton") return CopyFriendCode();
  // Sorting stays within the panel and reports no action to the scene.
  if (name == "SortLvButton") return Sort(true);
  if (name == "SortLoginButton") return Sort(false);
}

}  // namespace hexwatch
