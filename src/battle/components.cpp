#include "battle/components.h"

#include "engine/scene/component.h"

namespace hexwatch {

void RegisterBattleComponents(ComponentRegistry& registry) {
  RegisterBattleFlowComponents(registry);
  RegisterBattleHudComponents(registry);
  RegisterBattleMapComponents(registry);
  RegisterBattleUnitComponents(registry);
}

}  // namespace hexwatch
