// One other player in the friend lists or as a search result: their partner's picture and level, name, profile
// message, how the two follow each other, and when they were last seen. "DetailButton" reports "Detail".
#pragma once

#include <vector>

#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
class LocalizeRichTextUI;

class UIFriendListItem : public UIBase {
 public:
  enum class Action { City, Detail };

  void SetData(const ApiResponseFriendData& data) { param_friend_data = data; }
  const ApiResponseFriendData& Data() const { return param_friend_data; }
  void updateDisplay();

  Handle<Image> icon_image;
  Handle<RichText> lv_text;
  Handle<RichText> limit_break_text;
  Handle<RichText> player_name_text;
  Handle<RichText> message_text;
  std::vector<Handle<GameObject>> follow_icons;     // Two.
  Handle<LocalizeRichTextUI> localize_follow_text;  // Mutual, followed by the player, following the player.
  Handle<RichText> last_login_status_text;
  DERIVED_FIELDS(UIBase, icon_image, lv_text, limit_break_text, player_name_text, message_text, follow_icons,
                 localize_follow_text, last_login_status_text)

 private:
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  ApiResponseFriendData param_friend_data;
};

}  // namespace hexwatch
