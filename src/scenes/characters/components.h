// The components of the character list, the enhancement screen and the party editor.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterCharacterComponents(ComponentRegistry& registry);

}  // namespace hexwatch
