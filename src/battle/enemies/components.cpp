/*
 * Adds the enemy and wave components to the registry, as the enemies' share of
 * RegisterBattleComponents. A new component of this folder needs its header included here and its
 * class in the Add list.
 */
#include "battle/components.h"

#include "battle/enemies/enemy_entity.h"
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/enemies/enemy_warn.h"
#include "battle/enemies/shooting_manager.h"
#include "battle/enemies/wave_manager.h"
#include "battle/hud/life_skill_bar.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void RegisterBattleEnemyComponents(ComponentRegistry& registry) {
  registry.Add<EnemyEntity, EnemyEntityManager, EnemyWarn, ShootingManager, WaveManager>();
}

}  // namespace hexwatch
