// Makes the battle's components known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterBattleComponents(ComponentRegistry& registry);

// Its parts, one for each folder.
void RegisterBattleEnemyComponents(ComponentRegistry& registry);
void RegisterBattleFlowComponents(ComponentRegistry& registry);
void RegisterBattleHudComponents(ComponentRegistry& registry);
void RegisterBattleInputComponents(ComponentRegistry& registry);
void RegisterBattleMapComponents(ComponentRegistry& registry);
void RegisterBattleOverlayComponents(ComponentRegistry& registry);
void RegisterBattleResultComponents(ComponentRegistry& registry);
void RegisterBattleSkillComponents(ComponentRegistry& registry);
void RegisterBattleUnitComponents(ComponentRegistry& registry);

}  // namespace hexwatch
