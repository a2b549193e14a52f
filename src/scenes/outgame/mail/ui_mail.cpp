/*
 * Shows the mails that makeMailItem is given and switches between the list and the reading view.
 * It keeps its own sorted copy of the mails, from which the rows, the unread count and the state
 * of the buttons are derived, so these change together on each rebuild. A row's report opens the
 * reading view, and the receive buttons report upwards after `receive_ids` has been filled.
 */
#include "scenes/outgame/mail/ui_mail.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "scenes/outgame/mail/ui_mail_item.h"

namespace hexwatch {
namespace {

constexpr int kUnreadText = 20001;
constexpr std::string_view kDateFormat = "yyyy-MM-dd";

// An empty received date is the only sign of an unread mail; the sorting, the count and the
// buttons all rest on it.
bool IsUnread(const ApiResponseMailData& mail) { return mail.received_date.empty(); }

}  // namespace

// A received mail 3 and unread mails 7 and 5 are listed as 5, 7, 3.
bool UIMail::Sort_Mail(const ApiResponseMailData& a, const ApiResponseMailData& b) {
  if (IsUnread(a) != IsUnread(b)) return IsUnread(a);
  return a.id < b.id;
}

void UIMail::uiAwake() {
  template_item->object().SetActive(false);
  // Both stay off until makeMailItem knows which mails there are.
  all_delete_button->SetInteractable(false);
  all_receive_button->SetInteractable(false);
  Hide();
}

bool UIMail::uiReady() {
  ViewChange(ViewMode::LIST);
  return true;
}

void UIMail::ViewChange(ViewMode view_mode) {
  view_mode_ = view_mode;
  const bool list = view_mode == ViewMode::LIST;
  list_view_object->SetActive(list);
  mask_object->SetActive(!list);
  receive_view_object->SetActive(!list);
}

void UIMail::AllClearMailItem() {
  // The member list is emptied before the rows are destroyed, so it does not hold rows that are
  // going away.
  for (UIMailItem* row : std::exchange(mail_item_list, {})) {
    if (row) row->object().Destroy();
  }
}

// Rebuilds everything from scratch; null is shown as an empty list. The unread count must be
// complete before UpdateLanguage at the end, which writes it into the text.
void UIMail::makeMailItem(const ApiResponseMail* mail) {
  scroll_rect->ScrollToTop();
  AllClearMailItem();
  param_mail_data = mail ? mail->mails : std::vector<ApiResponseMailData>{};
  std::ranges::stable_sort(param_mail_data, Sort_Mail);
  unread_num = 0;
  for (const ApiResponseMailData& data : param_mail_data) {
    UIMailItem& row = Clone(*template_item, scroll_rect->content.get());
    row.object().SetName("MailItem");
    row.object().SetActive(true);
    row.SetUIActionCallListener({this, &UIMail::MailItemActionListener});
    row.SetMailDetail(data);
    mail_item_list.emplace_back(&row);
    if (IsUnread(data)) ++unread_num;
  }
  page_value_text->SetText(std::to_string(mail_item_list.size()));
  UpdateDeleteAndReceiveButton();
  UpdateLanguage();
}

// Deleting needs at least one received mail and receiving at least one unread. With no mails
// all_of is true and any_of false, so both buttons are off.
void UIMail::UpdateDeleteAndReceiveButton() {
  all_delete_button->SetInteractable(!std::ranges::all_of(param_mail_data, IsUnread));
  all_receive_button->SetInteractable(std::ranges::any_of(param_mail_data, IsUnread));
}

void UIMail::UpdateLanguage() {
  UIBase::UpdateLanguage();
  for (UIMailItem* row : mail_item_list) {
    if (row) row->UpdateLanguage();
  }
  unread_num_text->SetText(UiText(kUnreadText, unread_num));
}

void UIMail::updateReceiveView(const ApiResponseMailData& mail_data) {
  // Replaces whatever ids were there, so that "Receive" carries just the mail on view.
  receive_ids = {mail_data.id};
  item_view_title_text->SetText(mail_data.title);
  item_view_info_text->SetText(mail_data.description);
  const std::optional<DateTime> created = Util::ConvDateTimeParse_UTC(mail_data.created_at);
  // A creation time that cannot be parsed leaves the date blank.
  item_view_date_text->SetText(created ? Util::ConvDateTimeString_Local(*created, kDateFormat) : "");
  UIMailItem::ShowLimitFrame(mail_data, *item_view_limit_frame_image, *item_view_limit_text, limit_frame_sprites);

  const bool has_items = !mail_data.items.empty();
  // The loop runs over the prepared places, not the attachments: with two attachments the places
  // from the third on are hidden, and attachments beyond the last place are not shown. The icon
  // and count lists must be at least as long as `item_objects`.
  for (std::size_t k = 0; k < item_objects.size(); ++k) {
    const bool shown = k < mail_data.items.size();
    item_objects[k]->SetActive(shown);
    if (!shown) continue;
    item_icons[k]->SetSprite(ResourceManager::Instance().GetItemIcon(mail_data.items[k].item_id));
    item_num_texts[k]->SetText(std::to_string(mail_data.items[k].qty));
  }
  item_panel_object->SetActive(has_items);
  Transform& place = item_view_scroll_rect->object().transform();
  // These pairs hold y and height in x and y: with attachments the description stands at -320 and
  // is 300 high, without them at -425 and 510 high. Its own x and width are kept.
  const Vec2 where = has_items ? description_with_items : description_alone;
  place.SetAnchoredPosition({place.AnchoredPosition().x, where.x});
  place.SetSize({place.Size().x, where.y});
  item_view_scroll_rect->ScrollToTop();
}

// Both actions open the same view, but only "Open" offers the receive button; "Check" is for
// reading a mail already received. Other actions and senders are ignored.
void UIMail::MailItemActionListener(UIBase& row, std::string_view action, const Params&) {
  const auto* item = dynamic_cast<UIMailItem*>(&row);
  if (!item || (action != "Open" && action != "Check")) return;
  updateReceiveView(item->MailData());
  ViewChange(ViewMode::RECEIVE_VIEW);
  item_receive_button->object().SetActive(action == "Open");
}

void UIMail::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  if (name == "CloseButton") {
    // The same button leaves the box from the list, but from the reading view only goes back to
    // the list.
    if (view_mode_ == ViewMode::LIST) return CallAction(Action::Close);
    return ViewChange(ViewMode::LIST);
  }
  if (name == "HomeButton") return CallAction(Action::Home);
  if (name == "RemoveButton") return CallAction(Action::MailRemove);
  if (name == "ReceiveButton") {
    // Clears the single id that the reading view may have left before gathering the ids of the
    // whole list.
    receive_ids.clear();
    for (const ApiResponseMailData& mail : param_mail_data) receive_ids.push_back(mail.id);
    return CallAction(Action::AllReceive);
  }
  // Uses the id that updateReceiveView stored when the mail was opened.
  if (name == "ItemReceiveButton") return CallAction(Action::Receive);
}

}  // namespace hexwatch
