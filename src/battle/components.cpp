/*
 * Registers the battle's components by passing one registry to the function of each folder in
 * turn. A new folder needs its own function, declared in the header, and a call here.
 */
#include "battle/components.h"

#include "engine/scene/component.h"

namespace hexwatch {

void RegisterBattleComponents(ComponentRegistry& registry) {
  RegisterBattleEnemyComponents(registry);
  RegisterBattleFlowComponents(registry);
  RegisterBattleHudComponents(registry);
  RegisterBattleInputComponents(registry);
  RegisterBattleMapComponents(registry);
  RegisterBattleOverlayComponents(registry);
  RegisterBattleResultComponents(registry);
  RegisterBattleSkillComponents(registry);
  RegisterBattleUnitComponents(registry);
}

}  // namespace hexwatch
