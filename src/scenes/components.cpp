#include "scenes/components.h"

#include "engine/scene/component.h"

namespace hexwatch {

void RegisterSceneComponents(ComponentRegistry& registry) {}

}  // namespace hexwatch
