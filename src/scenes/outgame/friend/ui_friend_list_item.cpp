/*
 * Fills one row's widgets from the record last stored with SetData and reports its two buttons as
 * named actions. SetData only copies the record, so updateDisplay has to follow it before the
 * change can be seen.
 */
#include "scenes/outgame/friend/ui_friend_list_item.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"
#include "net/api/requests.h"

namespace hexwatch {
namespace {

constexpr int kFollows = ApiFriendUpdate::FRIEND_STATUS_FOLLOW;
constexpr int kMutual = 0;
constexpr int kFollowedByPlayer = 1;
constexpr int kFollowingPlayer = 2;

}  // namespace

void UIFriendListItem::updateDisplay() {
  const ApiResponseFriendPlayer& player = param_friend_data.player;
  const ApiResponseFriendUnit& partner = player.partner;
  const UnitKey partner_id{static_cast<int>(player.partner_id)};
  // The picture is asked for with the promotion count plus one, so a count of 0 asks for 1; the
  // level below takes the plain count.
  icon_image->SetSprite(ResourceManager::Instance().GetFS(partner_id, partner.promotion_num + 1));
  lv_text->SetText(
      std::to_string(CharacterDataCalcurator::GetCharacterLv(partner_id, partner.exp, partner.promotion_num)));
  limit_break_text->object().SetActive(partner.limit_break_num > 0);
  limit_break_text->SetText("+" + std::to_string(partner.limit_break_num));
  player_name_text->SetText(player.name);
  message_text->SetText(player.players_comment);

  const bool to = param_friend_data.status_to_another == kFollows;
  const bool from = param_friend_data.status_from_another == kFollows;
  const bool shown = to || from;
  localize_follow_text->object().SetActive(shown);
  // Both directions give 0, only status_to_another gives 1, only status_from_another gives 2. The
  // numbers must match the order of the texts in localize_follow_text.
  if (shown) localize_follow_text->ShowText(to ? (from ? kMutual : kFollowedByPlayer) : kFollowingPlayer);
  follow_icons[0]->SetActive(false);
  follow_icons[1]->SetActive(shown);
  // A date that can't be parsed leaves the text blank.
  const std::optional<DateTime> last_login = Util::ConvDateTimeParse_UTC(player.last_login);
  last_login_status_text->SetText(last_login ? Util::GetLastLoginText_UTC(*last_login) : "");
  object().SetActive(true);
}

void UIFriendListItem::uiButtonClick(Button& button) {
  static constexpr ButtonAction kActions[] = {{"CityButton", "City"}, {"DetailButton", "Detail"}};
  CallButtonAction(button, kActions);
}

}  // namespace hexwatch
