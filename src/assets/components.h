#pragma once

namespace hexwatch {

class ComponentRegistry;

// The components that keep the player's data and the downloaded assets. They live in the common scene.
void RegisterAssetComponents(ComponentRegistry& registry);

}  // namespace hexwatch
