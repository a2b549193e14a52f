// One mail in the present box: its title, date, first attachment and time limit. A mail that is still unread offers
// to open it ("Open"), a received one to look at it again ("Check").
#pragma once

#include <array>
#include <memory>

#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
struct Sprite;

class UIMailItem : public UIBase {
 public:
  enum class Action { Open, Check };

  // The frame of a time limit, for a row and for the reading view alike: hidden for an unread mail without a limit,
  // the last-day picture for an unread mail that runs out within a day.
  static void ShowLimitFrame(const ApiResponseMailData& mail, Image& frame, RichText& text,
                             const std::array<std::shared_ptr<Sprite>, 2>& sprites);

  void SetMailDetail(const ApiResponseMailData& data);
  const ApiResponseMailData& MailData() const { return param_mail_data; }

  Handle<RichText> titleText;
  Handle<RichText> receiveDateText;
  Handle<Image> expiredFrameImage;
  Handle<RichText> expiredText;
  Handle<Image> itemIcon;
  Handle<RichText> itemNumText;
  Handle<GameObject> letter_object;  // In the gift's place when a mail brings only words.
  Handle<GameObject> mask_obj;
  Handle<Button> open_button;
  Handle<Button> confirm_button;
  std::array<std::shared_ptr<Sprite>, 2> login_frame_sprites;  // Ordinary, and in the last day.
  DERIVED_FIELDS(UIBase, titleText, receiveDateText, expiredFrameImage, expiredText, itemIcon, itemNumText,
                 letter_object, mask_obj, open_button, confirm_button, login_frame_sprites)

 private:
  void uiButtonClick(Button& button) override;

  ApiResponseMailData param_mail_data;
};

}  // namespace hexwatch
