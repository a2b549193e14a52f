#include "battle/components.h"

#include "battle/hud/cost_view.h"
#include "battle/hud/life_skill_bar.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/unit_panel.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void RegisterBattleHudComponents(ComponentRegistry& registry) {
  registry.Add<CostView, LifeSkillBar, SortieView, UnitPanel>();
}

}  // namespace hexwatch
