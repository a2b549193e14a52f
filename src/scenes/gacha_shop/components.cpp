#include "scenes/gacha_shop/components.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "scenes/gacha_shop/result/gacha_result.h"
#include "scenes/gacha_shop/result/gacha_result_scene.h"
#include "scenes/gacha_shop/result/result_panel.h"
#include "scenes/gacha_shop/result/ui_gacha_result.h"

namespace hexwatch {

void RegisterGachaShopComponents(ComponentRegistry& registry) {
  registry.Add<GachaResultScene, GachaResult, UIGachaResult, ResultPanel>();
}

}  // namespace hexwatch
