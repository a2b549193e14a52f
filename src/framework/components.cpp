#include "framework/components.h"

#include "engine/scene/component.h"

namespace hexwatch {

void RegisterBaseComponents(ComponentRegistry& registry) {}

}  // namespace hexwatch
