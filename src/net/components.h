// Makes the components of the server connections known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterNetComponents(ComponentRegistry& registry);

}  // namespace hexwatch
