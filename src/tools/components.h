// Makes the developer tools' components known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterToolComponents(ComponentRegistry& registry);

}  // namespace hexwatch
