// Makes the battle's components known to layouts.
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterBattleComponents(ComponentRegistry& registry);

}  // namespace hexwatch
