// The table of every component above the engine. The game and the content builder's layout check share it.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace hexwatch
