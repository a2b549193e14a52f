/*
 * Fills one row of the mail list and reports its two buttons. Whether the mail has a received date
 * decides which button, mask and frame text the row shows. ShowLimitFrame is shared with the
 * reading view of UIMail, so both present the time limit alike.
 */
#include "scenes/outgame/mail/ui_mail_item.h"

#include "assets/resource_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "scenes/shared/item_icon_panel.h"

namespace hexwatch {
namespace {

constexpr int kReceivedText = 20009;
constexpr int kDaysLeftText = 20005;
constexpr int kLastDayText = 20008;
constexpr std::string_view kDateFormat = "yyyy-MM-dd";

}  // namespace

// Being received takes precedence over a limit; with neither, the frame is hidden and its text
// left alone. For an unread mail, 3 days left give the first sprite and the text with 3, while 0
// or fewer give the second sprite and the last-day text.
void UIMailItem::ShowLimitFrame(const ApiResponseMailData& mail, Image& frame, RichText& text,
                                const std::array<std::shared_ptr<Sprite>, 2>& sprites) {
  const bool received = !mail.received_date.empty();
  const bool limited = !mail.limit_date.empty();
  frame.object().SetActive(received || limited);
  if (!received && !limited) return;
  // The limit is looked at only for an unread mail, as a received one may have no limit date to
  // count from.
  const int days = received ? 0 : ItemIconPanel::DaysLeft(mail.limit_date);
  const bool last_day = !received && days <= 0;
  frame.SetSprite(sprites[last_day ? 1 : 0]);
  text.SetText(received ? UiText(kReceivedText) : last_day ? UiText(kLastDayText) : UiText(kDaysLeftText, days));
}

void UIMailItem::SetMailDetail(const ApiResponseMailData& data) {
  // The row keeps its own copy, so it does not depend on the caller's list staying alive.
  param_mail_data = data;
  titleText->SetText(data.title);
  const std::optional<DateTime> created = Util::ConvDateTimeParse_UTC(data.created_at);
  receiveDateText->SetText(created ? Util::ConvDateTimeString_Local(*created, kDateFormat) : "");

  const bool received = !data.received_date.empty();
  mask_obj->SetActive(received);
  open_button->object().SetActive(!received);
  confirm_button->object().SetActive(received);
  ShowLimitFrame(data, *expiredFrameImage, *expiredText, login_frame_sprites);

  // Only the first attachment is shown in the row, with its count. A mail without attachments
  // shows the letter instead, if the row has one.
  itemIcon->object().SetActive(!data.items.empty());
  itemNumText->object().SetActive(!data.items.empty());
  if (letter_object) letter_object->SetActive(data.items.empty());
  if (!data.items.empty()) {
    itemIcon->SetSprite(ResourceManager::Instance().GetItemIcon(data.items.front().item_id));
    itemNumText->SetText(std::to_string(data.items.front().qty));
  }
  object().SetActive(true);
}

void UIMailItem::uiButtonClick(Button& button) {
  // SetMailDetail shows just one of these buttons at a time, so an unread mail reports "Open" and
  // a received one "Check".
  static constexpr ButtonAction kActions[] = {{"OpenButton", "Open"}, {"ConfirmButton", "Check"}};
  CallButtonAction(button, kActions);
}

}  // namespace hexwatch
