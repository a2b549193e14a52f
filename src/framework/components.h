// Makes the components of the framework, data, connection and asset folders known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterBaseComponents(ComponentRegistry& registry);

}  // namespace hexwatch
