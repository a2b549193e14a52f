/*
 * Declares the one function that registers the story components.
 */
#pragma once

namespace hexwatch {

class ComponentRegistry;

void RegisterStoryComponents(ComponentRegistry& registry);

}  // namespace hexwatch
