// Lets a test write layouts and records inline.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace hexwatch {

Json Yaml(std::string_view text);

}  // namespace hexwatch
