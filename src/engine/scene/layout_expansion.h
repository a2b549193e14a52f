// The first half of building a layout: `use`, `params`, `repeat` and `if` are worked out, which leaves a plain tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace hexwatch {

// The key under which the content builder notes a node's "file:line".
inline constexpr std::string_view kSourceKey = "@";

// Keys that begin with a capital are components, and so are the few components whose names the game keeps in lower
// case.
bool IsComponentKey(std::string_view key);

// As it was written. Null when there is no such layout.
std::shared_ptr<Json> LoadLayoutSource(std::string_view path);
std::string DescribeProblem(const Json& node, std::string_view problem);

// The layout's own parameters take their defaults.
Json ExpandLayout(Json layout, std::vector<std::string>& problems);

}  // namespace hexwatch
