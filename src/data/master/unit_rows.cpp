/*
 * Turns the flat, numbered columns of the unit master rows into values that can be picked by
 * rarity, growth column or level. Single numbers go through one helper that gathers eight columns
 * into an array and answers zero for an index outside it. Item columns are paired into a fixed
 * array of six, with unused places left in for the caller to skip. Nothing here keeps state: each
 * call builds its answer from the row's own fields.
 */
#include "data/master/unit_rows.h"

#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

// T has to be written out at each call, because a braced list gives the compiler nothing to deduce
// it from. The list must name all eight columns in index order; a shorter one would still compile
// and read as 0 at the end.
template <typename T>
T Column(int index, const std::array<T, 8>& columns) {
  return InRange(index, columns) ? columns[index] : T{};
}

}  // namespace

// Rarity matters only at promotion number 1. There the columns are listed from s0 to s7, although
// the struct declares s0 last, so that rarity 0 picks rank2_s0_total.
int ApiResponseMasterUnitExpData::GetTotalExp(int promotion_num, int rarity) const {
  if (promotion_num == 0) return rank1_total;
  if (promotion_num != 1) return 0;
  return Column<int>(rarity, {rank2_s0_total, rank2_s1_total, rank2_s2_total, rank2_s3_total, rank2_s4_total,
                              rank2_s5_total, rank2_s6_total, rank2_s7_total});
}

// Each id stays beside its own count, and the places keep the order of the row. The outer two
// braces belong to std::array and its inner array, the innermost to one ItemCount.
ItemCosts ApiResponseMasterRankupItemData::Items() const {
  return {{{item_id_1, need_num_1},
           {item_id_2, need_num_2},
           {item_id_3, need_num_3},
           {item_id_4, need_num_4},
           {item_id_5, need_num_5},
           {item_id_6, need_num_6}}};
}

float ApiResponseMasterLimitBreakData::Probability(int rarity) const {
  return Column<float>(rarity, {prob_s0, prob_s1, prob_s2, prob_s3, prob_s4, prob_s5, prob_s6, prob_s7});
}

int ApiResponseMasterLimitBreakData::Doller(int rarity) const {
  return Column<int>(rarity, {doller_s0, doller_s1, doller_s2, doller_s3, doller_s4, doller_s5, doller_s6, doller_s7});
}

int ApiResponseMasterLimitBreakData::Required(int rarity) const {
  return Column<int>(
      rarity, {required_s0, required_s1, required_s2, required_s3, required_s4, required_s5, required_s6, required_s7});
}

// The index here is a growth pattern, such as a unit's hplimitpattern, and not a rarity as in the
// three methods above.
float ApiResponseMasterLimitBreakData::Growth(int column) const {
  return Column<float>(column, {growth0, growth1, growth2, growth3, growth4, growth5, growth6, growth7});
}

// The level is the one to be reached: 3 gives the cost of going from 2 to 3. Level 1 has no
// columns, since nothing is paid to reach it.
ItemCosts ApiResponseMasterSkillLevelupData::Items(int level) const {
  switch (level) {
    case 2:
      return {{{level2_item_id_1, level2_item_num_1},
               {level2_item_id_2, level2_item_num_2},
               {level2_item_id_3, level2_item_num_3},
               {level2_item_id_4, level2_item_num_4},
               {level2_item_id_5, level2_item_num_5},
               {level2_item_id_6, level2_item_num_6}}};
    case 3:
      return {{{level3_item_id_1, level3_item_num_1},
               {level3_item_id_2, level3_item_num_2},
               {level3_item_id_3, level3_item_num_3},
               {level3_item_id_4, level3_item_num_4},
               {level3_item_id_5, level3_item_num_5},
               {level3_item_id_6, level3_item_num_6}}};
    case 4:
      return {{{level4_item_id_1, level4_item_num_1},
               {level4_item_id_2, level4_item_num_2},
               {level4_item_id_3, level4_item_num_3},
               {level4_item_id_4, level4_item_num_4},
               {level4_item_id_5, level4_item_num_5},
               {level4_item_id_6, level4_item_num_6}}};
    case 5:
      return {{{level5_item_id_1, level5_item_num_1},
               {level5_item_id_2, level5_item_num_2},
               {level5_item_id_3, level5_item_num_3},
               {level5_item_id_4, level5_item_num_4},
               {level5_item_id_5, level5_item_num_5},
               {level5_item_id_6, level5_item_num_6}}};
    case 6:
      return {{{level6_item_id_1, level6_item_num_1},
               {level6_item_id_2, level6_item_num_2},
               {level6_item_id_3, level6_item_num_3},
               {level6_item_id_4, level6_item_num_4},
               {level6_item_id_5, level6_item_num_5},
               {level6_item_id_6, level6_item_num_6}}};
    case 7:
      return {{{level7_item_id_1, level7_item_num_1},
               {level7_item_id_2, level7_item_num_2},
               {level7_item_id_3, level7_item_num_3},
               {level7_item_id_4, level7_item_num_4},
               {level7_item_id_5, level7_item_num_5},
               {level7_item_id_6, level7_item_num_6}}};
    // The empty braces zero all six places, and an item id of 0 reads as unused.
    default:
      return {};
  }
}

}  // namespace hexwatch
