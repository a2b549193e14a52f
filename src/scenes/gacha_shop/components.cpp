/*
 * Registers the component types of the gacha and the shop in one pass, called from
 * RegisterSceneComponents. The types go in as three groups: the draw presentation, the shop
 * screens, and the scout and result screens. UIStaminaRecovery is not added here, since
 * RegisterSceneComponents does that itself.
 */
#include "scenes/gacha_shop/components.h"

#include "engine/motion/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/panel/confirm_dialog.h"
#include "framework/panel/ui_header.h"
#include "scenes/gacha_shop/gacha/bar_visual.h"
#include "scenes/gacha_shop/gacha/card_manager.h"
#include "scenes/gacha_shop/gacha/effect_manager.h"
#include "scenes/gacha_shop/gacha/gacha_performance.h"
#include "scenes/gacha_shop/gacha/gacha_probability.h"
#include "scenes/gacha_shop/gacha/gacha_visual.h"
#include "scenes/gacha_shop/gacha/scout_scene.h"
#include "scenes/gacha_shop/gacha/start_indicator.h"
#include "scenes/gacha_shop/gacha/swl_short_dialog.h"
#include "scenes/gacha_shop/gacha/ui_gacha_controls.h"
#include "scenes/gacha_shop/gacha/ui_scout.h"
#include "scenes/gacha_shop/result/gacha_result.h"
#include "scenes/gacha_shop/result/gacha_result_scene.h"
#include "scenes/gacha_shop/result/result_panel.h"
#include "scenes/gacha_shop/result/ui_gacha_result.h"
#include "scenes/gacha_shop/shop/shop_scene.h"
#include "scenes/gacha_shop/shop/ui_credit_card.h"
#include "scenes/gacha_shop/shop/ui_shop.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {

void RegisterGachaShopComponents(ComponentRegistry& registry) {
  // BarVisual instantiates its CardManager cards from a template and reaches its aura through an
  // EffectManager handle, so these types have to be registered along with it.
  registry.Add<gacha::GachaPerformance, gacha::GachaVisual, gacha::BarVisual, gacha::CardManager, gacha::StartIndicator,
               gacha::EffectManager>();
  // The shop scene goes in together with the item, menu button and credit card types.
  registry.Add<ShopScene, UIShop, UIShopItem, UIShopMenuButton, UICreditCard, UICreditCardItem>();
  // Scout and result types lie outside the nested gacha namespace, unlike the presentation types
  // above.
  registry.Add<ScoutScene, GachaProbability, UIGachaControls, UIScout, UIUseTicketContent, SwlShortDialog,
               GachaResultScene, GachaResult, UIGachaResult, ResultPanel>();
}

}  // namespace hexwatch
