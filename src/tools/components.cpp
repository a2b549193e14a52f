#include "tools/components.h"

#include "engine/scene/component.h"

namespace hexwatch {

void RegisterToolComponents(ComponentRegistry& registry) {}

}  // namespace hexwatch
