// Makes the components of the scenes around the battle known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace hexwatch
