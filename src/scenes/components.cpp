/*
 * Hands the component registry on to the registrar of each scene group, then adds the item icon
 * and stamina recovery types itself, because they are shared between scenes and no group's
 * registrar here claims them.
 */
#include "scenes/components.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/panel/localize_rich_text.h"
#include "scenes/characters/components.h"
#include "scenes/gacha_shop/components.h"
#include "scenes/outgame/components.h"
#include "scenes/shared/item_icon_panel.h"
#include "scenes/shared/ui_stamina_recovery.h"
#include "scenes/story/components.h"

namespace hexwatch {

void RegisterSceneComponents(ComponentRegistry& registry) {
  RegisterOutgameComponents(registry);
  RegisterCharacterComponents(registry);
  registry.Add<ItemIconPanel, UIItemIcon, UIStaminaRecovery>();
  RegisterStoryComponents(registry);
  RegisterGachaShopComponents(registry);
}

}  // namespace hexwatch
