// Makes the components of the party, character list and enhancement scenes known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterCharacterComponents(ComponentRegistry& registry);

}  // namespace hexwatch
