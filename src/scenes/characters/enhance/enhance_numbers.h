// The experience bar that the enhancement screens show: experience counts from the start of the unit's rank, and a unit
// at its rank's top level has a full bar. Nothing is shown below 0, which the last rank, with no levels of its own,
// would otherwise give.
#pragma once

#include <cstdint>

#include "data/unit_id.h"

namespace hexwatch {

struct ExpBar {
  int level = 0;  // After the experience added, at most the rank's top.
  std::int64_t exp = 0;
  std::int64_t next = 0;
  std::int64_t min = 0;
  std::int64_t max = 1;
  std::int64_t value = 0;
};

// The bar of a unit at `exp` and `promotion_num`, once `add_exp` more has been given.
ExpBar ExpBarAfter(UnitID unit, std::int64_t exp, int promotion_num, int add_exp);

}  // namespace hexwatch
