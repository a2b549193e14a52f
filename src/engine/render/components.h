/*
 * Declares the registration of the render components, with ComponentRegistry only named ahead.
 */
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace hexwatch
