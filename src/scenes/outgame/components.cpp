/*
 * Adds the component types of the outgame scenes to a ComponentRegistry, by one Add call for each
 * group of related scenes and their panels. It runs no scene and keeps no state: the whole effect
 * is on the registry passed in. Component headers such as ui_exchange.h only forward-declare Image
 * or ScrollView while listing handles to them as fields, so the full engine headers are brought in
 * here, beside the Add calls.
 */
#include "scenes/outgame/components.h"

#include "engine/ui/button.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/panel/ui_header.h"
#include "framework/panel/ui_text_window.h"
#include "framework/util/custom_scroll_rect.h"
#include "scenes/characters/shared/ui_simple_item_info.h"
#include "scenes/outgame/announce/announce_scene.h"
#include "scenes/outgame/announce/ui_announce.h"
#include "scenes/outgame/announce/ui_announce_item.h"
#include "scenes/outgame/disclaimer_scene.h"
#include "scenes/outgame/exchange/exchange_scene.h"
#include "scenes/outgame/exchange/ui_exchange.h"
#include "scenes/outgame/exchange/ui_exchange_item.h"
#include "scenes/outgame/friend/friend_scene.h"
#include "scenes/outgame/friend/ui_friend.h"
#include "scenes/outgame/friend/ui_friend_list_item.h"
#include "scenes/outgame/home/home_scene.h"
#include "scenes/outgame/home/ui_home.h"
#include "scenes/outgame/home/ui_login_bonus.h"
#include "scenes/outgame/home/ui_scroll_banner.h"
#include "scenes/outgame/home/ui_side_menu.h"
#include "scenes/outgame/item_get/item_get_effect_scene.h"
#include "scenes/outgame/mail/mail_scene.h"
#include "scenes/outgame/mail/ui_mail.h"
#include "scenes/outgame/mail/ui_mail_item.h"
#include "scenes/outgame/select_stage/select_stage_scene.h"
#include "scenes/outgame/select_stage/ui_chapter_frame.h"
#include "scenes/outgame/select_stage/ui_chapter_list.h"
#include "scenes/outgame/select_stage/ui_select_stage.h"
#include "scenes/outgame/select_stage/ui_stage_info.h"
#include "scenes/outgame/select_stage/ui_stage_object.h"
#include "scenes/outgame/select_story/select_story_scene.h"
#include "scenes/outgame/select_story/ui_select_story.h"
#include "scenes/outgame/setting/held_gems_text.h"
#include "scenes/outgame/setting/setting_scene.h"
#include "scenes/outgame/setting/ui_select_language.h"
#include "scenes/outgame/setting/ui_setting.h"
#include "scenes/outgame/setting/ui_swl_window.h"
#include "scenes/outgame/title/title_scene.h"
#include "scenes/outgame/title/ui_login.h"
#include "scenes/outgame/title/ui_name_input.h"
#include "scenes/outgame/warehouse/ui_item_info.h"
#include "scenes/outgame/warehouse/ui_warehouse.h"
#include "scenes/outgame/warehouse/warehouse_scene.h"
#include "scenes/outgame/web/mission_scene.h"
#include "scenes/outgame/web/web_view_scene.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {

// A new outgame component needs two edits here, its include above and its type in one of these
// lists. If the second is forgotten the code still compiles, but this function does not add the
// type.
void RegisterOutgameComponents(ComponentRegistry& registry) {
  // UIChangeNameInput has no include of its own name; its declaration comes in through one of the
  // others.
  registry.Add<DisclaimerScene, TitleScene, UILogin, UINameInput, UIChangeNameInput>();
  registry.Add<SelectStageScene, UISelectStage, UIStageObject, UIChapterList, UIChapterFrameBase, UIChapterFrameBattle,
               UIStageInfo>();
  registry.Add<SelectStoryScene, UISelectStory>();
  registry.Add<HomeScene, UIHome, UIScrollBanner, UISideMenu, UILoginBonus>();
  registry.Add<WebViewScene, FullWebViewScene, MissionScene, ItemGetEffectScene>();
  registry.Add<MailScene, UIMail, UIMailItem>();
  // UIAnnounceItem is listed as well as its panel, because the panel's template_item is a handle
  // to a component of that type in the layout.
  registry.Add<AnnounceScene, UIAnnounce, UIAnnounceItem>();
  registry.Add<SettingScene, UISetting, UISelectLanguage, UISWLWindow, HeldGemsText>();
  registry.Add<WareHouseScene, UIWareHouse, UIItemInfo>();
  // The same holds for UIExchangeItem: UIExchange clones its rows from a template that the layout
  // supplies.
  registry.Add<ExchangeScene, UIExchange, UIExchangeItem>();
  registry.Add<FriendScene, UIFriend, UIFriendListItem>();
}

}  // namespace hexwatch
