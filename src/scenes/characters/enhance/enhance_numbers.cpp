/*
 * Turns a unit's total experience into the level and slider numbers of its current rank,
 * subtracting the total at which the previous rank topped out.
 */
#include "scenes/characters/enhance/enhance_numbers.h"

#include <algorithm>

#include "data/character_master.h"

namespace hexwatch {

ExpBar ExpBarAfter(UnitID unit, std::int64_t exp, int promotion_num, int add_exp) {
  using Calc = CharacterDataCalcurator;
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit);
  const int cap = master ? master->GetMaxLevel(promotion_num) : 0;
  const std::int64_t base = promotion_num > 0 ? Calc::GetCharacterMaxLvTotalExp(unit, promotion_num - 1) : 0;
  const int level_now = Calc::GetCharacterLv(unit, exp, promotion_num, 0);
  const int level_after = Calc::GetCharacterLv(unit, exp, promotion_num, add_exp);
  const auto shown = [&](std::int64_t total) { return std::max<std::int64_t>(total - base, 0); };

  ExpBar bar{.level = std::min(level_after, cap)};
  if (level_after < cap) {
    // Levels are asked for relative to the present one: a rise from 5 to 7 gives offset 2, so min
    // uses 2 and next uses 3.
    const int offset = level_after - level_now;
    bar.exp = bar.value = shown(exp + add_exp);
    bar.min = shown(Calc::GetCharacterTotalExp(unit, exp, promotion_num, offset));
    bar.next = bar.max = shown(Calc::GetCharacterTotalExp(unit, exp, promotion_num, offset + 1));
  } else {
    // At the cap, surplus experience is left out of the numbers, and 1 of 1 fills the slider.
    bar.exp = bar.next = shown(Calc::GetCharacterMaxLvTotalExp(unit, promotion_num));
    bar.min = 0;
    bar.max = bar.value = 1;
  }
  return bar;
}

}  // namespace hexwatch
