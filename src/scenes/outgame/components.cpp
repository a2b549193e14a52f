#include "scenes/outgame/components.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/outgame/announce/announce_scene.h"
#include "scenes/outgame/announce/ui_announce.h"
#include "scenes/outgame/announce/ui_announce_item.h"
#include "scenes/outgame/disclaimer_scene.h"
#include "scenes/outgame/mail/mail_scene.h"
#include "scenes/outgame/mail/ui_mail.h"
#include "scenes/outgame/mail/ui_mail_item.h"
#include "scenes/outgame/title/title_scene.h"
#include "scenes/outgame/title/ui_login.h"
#include "scenes/outgame/title/ui_name_input.h"

namespace hexwatch {

void RegisterOutgameComponents(ComponentRegistry& registry) {
  registry.Add<DisclaimerScene, TitleScene, UILogin, UINameInput, UIChangeNameInput>();
  registry.Add<MailScene, UIMail, UIMailItem>();
  registry.Add<AnnounceScene, UIAnnounce, UIAnnounceItem>();
}

}  // namespace hexwatch
