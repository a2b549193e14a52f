#include "scenes/components.h"

#include "scenes/outgame/components.h"
#include "scenes/story/components.h"

namespace hexwatch {

void RegisterSceneComponents(ComponentRegistry& registry) {
  RegisterOutgameComponents(registry);
  RegisterStoryComponents(registry);
}

}  // namespace hexwatch
