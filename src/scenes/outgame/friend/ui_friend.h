// The friends panel, in four views: the player's own profile, the players they follow, those who follow them, and a
// search by friend code. Any listed or found player opens in a full-size profile, from which the player follows or
// unfollows them. The own profile edits the profile message, copies the friend code and leads to the supporter's
// choice. Other players' names and messages are shown as they typed them, never as mark-up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
class InputField;
class ScrollView;
class UIFriendListItem;
struct Sprite;

class UIFriend : public UIBase {
 public:
  enum class Action { FullViewBack, ChangeView, EditSupporter, UnFollow, Follow, Search, SearchDetail };

  static constexpr int kProfileView = 0;
  static constexpr int kFollowView = 1;
  static constexpr int kFollowerView = 2;
  static constexpr int kSearchView = 3;

  // Whether `a` is listed before `b` in that order: by the partner's experience or by the last log-in.
  static bool SortsBefore(const ApiResponseFriendData& a, const ApiResponseFriendData& b, bool by_level, bool up);

  void Init(const std::vector<ApiResponseFriendData>& friend_data_array);
  void SelectView(int index);
  void UpdateUserInfoView(bool is_my);
  void ChangeFullView(bool is_full);
  void FriendSearchInit(const std::optional<ApiResponseFriendData>& friend_data);
  void ClearMessageFlag() { is_message_update = false; }
  void MessageEndEditListener(const std::string& text);

  int SelectViewIndex() const { return select_view_index; }
  const std::optional<ApiResponseFriendData>& SelectFriendData() const { return select_friend_data; }
  void SetSelectFriendData(std::optional<ApiResponseFriendData> data) { select_friend_data = std::move(data); }
  bool IsMessageUpdate() const { return is_message_update; }
  const std::string& CurrentMessage() const { return current_message; }

  // Views and tabs.
  Handle<GameObject> user_info_view_object;
  Handle<GameObject> list_view_object;
  Handle<GameObject> input_code_view_object;
  std::vector<Handle<GameObject>> left_panel_select_buttons;
  std::vector<Handle<GameObject>> left_panel_unselect_buttons;
  // The profile.
  Handle<GameObject> profile_object;
  Handle<Image> partner_bdp_image;
  Handle<Image> partner_fs_image;
  Handle<RichText> partner_lv_text;
  Handle<RichText> partner_limit_break_text;
  Handle<RichText> player_name_text;
  Handle<GameObject> user_message_obj;
  Handle<InputField> message_input_field;
  Handle<GameObject> message_placeholder;
  Handle<GameObject> support_message_obj;
  Handle<RichText> support_message_text;
  Handle<RichText> friend_code_text;
  Handle<Button> friend_code_copy_button;
  Handle<RichText> start_text;
  Handle<RichText> have_unit_num_text;
  Handle<Image> supporter_icon;
  Handle<RichText> supporter_lv_text;
  Handle<RichText> supporter_limit_break_text;
  Handle<RichText> supporter_unit_name;
  Handle<Image> skill_icon;
  Handle<RichText> skill_name_text;
  Handle<RichText> skill_lv_text;
  Handle<Button> supporter_edit_button;
  Handle<Button> follow_button;
  Handle<Button> un_follow_button;
  Handle<Button> back_button;
  OptionalHandle<GameObject> share_button;
  // Where the profile stands, full size and beside the tabs.
  Vec2 full_position{-960, 0};
  Vec2 normal_position{-800, -50};
  float normal_scale = 0.8f;
  // The lists.
  Handle<ScrollView> friend_list;
  Handle<UIFriendListItem> friend_item_template;
  Handle<RichText> friend_num_text;
  Handle<RichText> friend_max_text;
  Handle<Button> sort_lv_button;
  Handle<Button> sort_login_button;
  Handle<RichText> sort_lv_button_text;
  Handle<RichText> sort_login_button_text;
  Handle<Image> sort_lv_arrow_image;
  Handle<Image> sort_login_arrow_image;
  std::array<std::shared_ptr<Sprite>, 2> sort_button_sprites;  // Inactive, active.
  std::array<Handle<Image>, 2> sort_arrow_images;              // Of the level button, of the log-in button.
  Color sort_on_color = Color::White();
  Color sort_off_color = Color::Black();
  // The search.
  Handle<InputField> friend_code_input_field;
  Handle<Button> search_button;
  Handle<UIFriendListItem> search_friend_item;
  DERIVED_FIELDS(UIBase, user_info_view_object, list_view_object, input_code_view_object, left_panel_select_buttons,
                 left_panel_unselect_buttons, profile_object, partner_bdp_image, partner_fs_image, partner_lv_text,
                 partner_limit_break_text, player_name_text, user_message_obj, message_input_field, message_placeholder,
                 support_message_obj, support_message_text, friend_code_text, friend_code_copy_button, start_text,
                 have_unit_num_text, supporter_icon, supporter_lv_text, supporter_limit_break_text, supporter_unit_name,
                 skill_icon, skill_name_text, skill_lv_text, supporter_edit_button, follow_button, un_follow_button,
                 back_button, share_button, full_position, normal_position, normal_scale, friend_list,
                 friend_item_template, friend_num_text, friend_max_text, sort_lv_button, sort_login_button,
                 sort_lv_button_text, sort_login_button_text, sort_lv_arrow_image, sort_login_arrow_image,
                 sort_button_sprites, sort_arrow_images, sort_on_color, sort_off_color, friend_code_input_field,
                 search_button, search_friend_item)

 private:
  void uiAwake() override;
  void uiStart() override { SelectView(select_view_index); }
  bool uiReady() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void FriendItemActionListener(UIBase& row, std::string_view action, const Params& params);

  void makeFollowItems(bool is_follow);
  void ShowSort();
  void Sort(bool by_level);
  void CopyFriendCode();
  void DrawPartner(UnitKey unit, const ApiResponseFriendUnit& partner);
  void DrawSupporter(UnitKey unit, const ApiResponseFriendUnit& supporter, int skill_index, int skill_level);

  std::string current_message;
  bool is_message_update = false;
  std::vector<ApiResponseFriendData> param_friend_data_array;
  std::optional<ApiResponseFriendData> select_friend_data;
  int select_view_index = -1;
  std::vector<Handle<UIFriendListItem>> scroll_item_list;
  bool is_sort_up = false;
  bool select_sort_lv = false;
};

}  // namespace hexwatch
