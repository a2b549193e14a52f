// The present box: the list of mails, unread first, and the reading view of one mail with its attachments. It
// receives one mail, all mails, or deletes those already received, by reporting "Receive", "AllReceive" and
// "MailRemove"; the ids that a receive carries wait in `receive_ids`. "Close" and "Home" leave.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
class ScrollView;
class UIMailItem;
struct Sprite;

class UIMail : public UIBase {
 public:
  enum class Action { Close, Home, Receive, Check, AllReceive, MailRemove };
  enum class ViewMode { LIST, RECEIVE_VIEW };

  // Whether mail `a` is listed before mail `b`: unread before received, then by id.
  static bool Sort_Mail(const ApiResponseMailData& a, const ApiResponseMailData& b);

  void makeMailItem(const ApiResponseMail* mail);
  void ViewChange(ViewMode view_mode);
  void updateReceiveView(const ApiResponseMailData& mail_data);
  void UpdateDeleteAndReceiveButton();
  void AllClearMailItem();
  void UpdateLanguage() override;

  const std::vector<int>& ReceiveIds() const { return receive_ids; }
  int UnreadNum() const { return unread_num; }

  Handle<GameObject> list_view_object;
  Handle<GameObject> mask_object;
  Handle<GameObject> receive_view_object;
  Handle<ScrollView> scroll_rect;
  Handle<UIMailItem> template_item;
  Handle<RichText> page_value_text;
  Handle<RichText> page_max_value_text;
  Handle<RichText> unread_num_text;
  Handle<Button> all_delete_button;
  Handle<Button> all_receive_button;
  Handle<RichText> item_view_title_text;
  Handle<RichText> item_view_info_text;
  Handle<RichText> item_view_date_text;
  Handle<Image> item_view_limit_frame_image;
  Handle<RichText> item_view_limit_text;
  std::array<std::shared_ptr<Sprite>, 2> limit_frame_sprites;  // Ordinary, and in the last day.
  Handle<ScrollView> item_view_scroll_rect;
  Handle<GameObject> item_panel_object;
  std::vector<Handle<GameObject>> item_objects;
  std::vector<Handle<Image>> item_icons;
  std::vector<Handle<RichText>> item_num_texts;
  Handle<Button> item_receive_button;
  // Where the description stands, [y, height], with attachments below it and without.
  Vec2 description_with_items{-320, 300};
  Vec2 description_alone{-425, 510};
  DERIVED_FIELDS(UIBase, list_view_object, mask_object, receive_view_object, scroll_rect, template_item,
                 page_value_text, page_max_value_text, unread_num_text, all_delete_button, all_receive_button,
                 item_view_title_text, item_view_info_text, item_view_date_text, item_view_limit_frame_image,
                 item_view_limit_text, limit_frame_sprites, item_view_scroll_rect, item_panel_object, item_objects,
                 item_icons, item_num_texts, item_receive_button, description_with_items, description_alone)

 private:
  void uiAwake() override;
  bool uiReady() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void MailItemActionListener(UIBase& row, std::string_view action, const Params& params);

  std::vector<Handle<UIMailItem>> mail_item_list;
  std::vector<ApiResponseMailData> param_mail_data;
  int unread_num = 0;
  std::vector<int> receive_ids;
  ViewMode view_mode_ = ViewMode::LIST;
};

}  // namespace hexwatch
