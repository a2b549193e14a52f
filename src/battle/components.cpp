#include "battle/components.h"

#include "engine/scene/component.h"

namespace hexwatch {

void RegisterBattleComponents(ComponentRegistry& registry) {}

}  // namespace hexwatch
