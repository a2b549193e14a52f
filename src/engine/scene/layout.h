// Layouts: trees of objects and components as data. They are the built-in resources "layouts/PATH.json", which the
// content builder makes from content/layouts/PATH.yaml. docs/layouts.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hexwatch {

bool LayoutExists(std::string_view path);

// Reads the layout and its templates, so that instantiating it later has less to do.
void PreloadLayout(std::string_view path);

// Builds the whole tree, binds its fields, and only then runs the creation hooks. What is wrong with the layout goes to
// the log as errors. Null when there is no such layout.
GameObject* InstantiateLayout(std::string_view path, GameObject* parent = nullptr);
// The same for a layout that is not a resource.
GameObject& BuildLayout(const Json& layout, GameObject* parent = nullptr);

// Everything that is wrong with a layout, each as "file:line: problem". It runs no hooks; `inspect` sees the sleeping
// tree. A layout with `params` leaves its unbound references to those that use it. Needs an Instances object, the
// mounted resources and the component table.
std::vector<std::string> CheckLayout(std::string_view path, const std::function<void(GameObject&)>& inspect = {});

}  // namespace hexwatch
