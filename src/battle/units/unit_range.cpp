/*
 * Bit n of the two joined masks selects entry n of a fixed table, so the table's order is part of
 * the stored format.
 */
#include "battle/units/unit_range.h"

namespace hexwatch {
namespace {

// clang-format off
constexpr RangeOffset kRange[UnitRange::RANGE_MAX_NUM] = {
    {14, 0}, {12, 0}, {10, 0}, {8, 0}, {6, 0}, {4, 0}, {2, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0},
    {13, 1}, {11, 1}, {9, 1}, {7, 1}, {5, 1}, {3, 1}, {1, 1}, {-1, 1}, {-3, 1}, {-5, 1}, {-7, 1},
    {12, 2}, {10, 2}, {8, 2}, {6, 2}, {4, 2}, {2, 2}, {0, 2}, {-2, 2}, {-4, 2}, {-6, 2},
    {11, 3}, {9, 3}, {7, 3}, {5, 3}, {3, 3}, {1, 3}, {-1, 3}, {-3, 3}, {-5, 3},
    {10, 4}, {8, 4}, {6, 4}, {4, 4}, {2, 4}, {0, 4}, {-2, 4}, {-4, 4},
    {9, 5}, {7, 5}, {5, 5}, {3, 5}, {1, 5}, {-1, 5}, {-3, 5},
};
// clang-format on

}  // namespace

std::span<const RangeOffset> UnitRange::RANGE() { return kRange; }

RangeOffsets UnitRange::GetRange(uint32_t lowerRangeBitFlag, uint32_t upperRangeBitFlag) {
  // Widened first, since shifting a 32-bit value by 32 is undefined. Lower 0x40 with upper 1 sets
  // bits 6 and 32, which give {2, 0} and {11, 3}; bits 56 and up are ignored.
  const uint64_t bits = uint64_t{upperRangeBitFlag} << 32 | lowerRangeBitFlag;
  RangeOffsets offsets;
  for (int bit = 0; bit < RANGE_MAX_NUM; ++bit) {
    if (bits >> bit & 1) offsets.push_back(kRange[bit]);
  }
  return offsets;
}

}  // namespace hexwatch
