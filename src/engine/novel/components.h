/*
 * Declares the one call that registers the novel's components.
 */
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterNovelComponents(ComponentRegistry& registry);

}  // namespace hexwatch
