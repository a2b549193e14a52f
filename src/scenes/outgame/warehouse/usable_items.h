// Which items the warehouse can use, told by the categories of their master row: of major category 1, those that
// restore stamina, scraps that go in tens, and items that turn into units.
#pragma once

namespace hexwatch::usable_item {

inline constexpr int kMajorCategory = 1;
inline constexpr int kStamina = 1;
inline constexpr int kScraps = 4;
inline constexpr int kUnits = 6;
inline constexpr int kScrapStep = 10;

}  // namespace hexwatch::usable_item
