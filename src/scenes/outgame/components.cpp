#include "scenes/outgame/components.h"

#include "engine/ui/image.h"
#include "scenes/outgame/disclaimer_scene.h"

namespace hexwatch {

void RegisterOutgameComponents(ComponentRegistry& registry) { registry.Add<DisclaimerScene>(); }

}  // namespace hexwatch
