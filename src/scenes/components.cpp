#include "scenes/components.h"

#include "scenes/characters/components.h"
#include "scenes/outgame/components.h"

namespace hexwatch {

void RegisterSceneComponents(ComponentRegistry& registry) {
  RegisterOutgameComponents(registry);
  RegisterCharacterComponents(registry);
}

}  // namespace hexwatch
