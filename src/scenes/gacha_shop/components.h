// Makes the components of the gacha and the shop known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterGachaShopComponents(ComponentRegistry& registry);

}  // namespace hexwatch
