// A unit's range is stored as two bit masks over a fixed fan of cells in front of and around it. This turns the masks
// into offsets; UnitRangeDrawer turns those into cells.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hexwatch {

// Seen from a unit that faces +x. An offset off its row also stands for its mirror image.
struct RangeOffset {
  int x = 0;  // half cells along the row
  int y = 0;  // rows

  bool operator==(const RangeOffset&) const = default;
};

using RangeOffsets = std::vector<RangeOffset>;

struct UnitRange {
  static constexpr int RANGE_MAX_NUM = 56;
  static constexpr int RANGE_CENTER_LINE_NUM = 11;  // on the unit's own row
  static constexpr int RANGE_COPY_NUM = RANGE_MAX_NUM - RANGE_CENTER_LINE_NUM;
  static constexpr int RANGE_OBJ_TOTAL = RANGE_MAX_NUM + RANGE_COPY_NUM;  // with the mirror images

  // The offset of each bit: the lower mask's 32, then the upper mask's first 24.
  static std::span<const RangeOffset> RANGE();
  static RangeOffsets GetRange(uint32_t lowerRangeBitFlag, uint32_t upperRangeBitFlag);
};

}  // namespace hexwatch
