// Where a unit may stand.
#pragma once

namespace hexwatch {

enum class PLACEMENT { GROUND = 0, HIGH_GROUND = 1, BOTH = 2 };

}  // namespace hexwatch
