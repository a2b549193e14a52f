/*
 * Registers the result scene and its two panels; the engine headers supply types such as Slider,
 * which the panel's header only forward-declares.
 */
#include "battle/components.h"

#include "battle/result/battle_result_scene.h"
#include "battle/result/ui_battle_result.h"
#include "battle/result/ui_pack_item.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace hexwatch {

void RegisterBattleResultComponents(ComponentRegistry& registry) {
  registry.Add<BattleResultScene, UIBattleResult, UIPackItem>();
}

}  // namespace hexwatch
