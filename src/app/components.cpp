/*
 * Fills the given registry by passing it through the registration of the framework, the battle,
 * the scenes and the tools in turn.
 */
#include "app/components.h"

#include "battle/components.h"
#include "framework/components.h"
#include "scenes/components.h"
#include "tools/components.h"

namespace hexwatch {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterBaseComponents(registry);
  RegisterBattleComponents(registry);
  RegisterSceneComponents(registry);
  RegisterToolComponents(registry);
}

}  // namespace hexwatch
