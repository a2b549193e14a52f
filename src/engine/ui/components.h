/*
 * Declares the call that registers the UI's component types.
 */
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace hexwatch
