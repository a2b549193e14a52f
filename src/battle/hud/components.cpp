/*
 * Registers the HUD's component types in a single call. Their headers only forward-declare engine
 * types such as Image and Animator, and the engine includes here supply the definitions.
 */
#include "battle/components.h"

#include "battle/hud/circle_timer.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/enemy_kills_view.h"
#include "battle/hud/life_skill_bar.h"
#include "battle/hud/life_view.h"
#include "battle/hud/number_atlas.h"
#include "battle/hud/skill_panel_manager.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/token_ui_manager.h"
#include "battle/hud/unit_information.h"
#include "battle/hud/unit_panel.h"
#include "battle/hud/unit_panel_holder.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

// A new HUD component needs both its header above and its name in this list.
void RegisterBattleHudComponents(ComponentRegistry& registry) {
  registry.Add<CircleTimer, CostView, EnemyKillsView, LifeSkillBar, LifeView, NumberAtlas, SkillPanelManager,
               SortieView, TokenUIManager, UnitInformation, UnitPanel, UnitPanelHolder>();
}

}  // namespace hexwatch
