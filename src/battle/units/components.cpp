/*
 * Registers the unit data, the debugger's list of animation players, the unit entity and its
 * manager in one call, on the registry that the caller passes in.
 */
#include "battle/components.h"

#include "battle/hud/life_skill_bar.h"
#include "battle/units/battle_unit_data.h"
#include "battle/units/character_animation_list_viewer.h"
#include "battle/units/unit_entity.h"
#include "battle/units/unit_entity_manager.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void RegisterBattleUnitComponents(ComponentRegistry& registry) {
  registry.Add<BattleUnitData, CharacterAnimationListViewer, UnitEntity, UnitEntityManager>();
}

}  // namespace hexwatch
