/*
 * Declares the registration of motion components, with the registry merely forward-declared.
 */
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterMotionComponents(ComponentRegistry& registry);

}  // namespace hexwatch
