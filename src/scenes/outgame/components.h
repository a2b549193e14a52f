// Makes the components of the title, home and other scenes outside battle known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterOutgameComponents(ComponentRegistry& registry);

}  // namespace hexwatch
