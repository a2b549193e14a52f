// The rules of enhancement that the screens preview and the server charges, as far as UnitTables does not hold them.
#pragma once

#include "data/item_kinds.h"
#include "engine/core/numbers.h"

namespace hexwatch {

// Presents raise affection up to this.
inline constexpr int kFullAffection = 100;

// The coins that feeding a unit so much experience costs. Single precision is part of the rule.
inline int ExpUpCost(int add_exp) {
  constexpr float kCoinsPerExp = 1.1f;
  return add_exp > 0 ? FloorToInt(static_cast<float>(add_exp) * kCoinsPerExp) : 0;
}

// Whether an entry of a rank-up's list is something that the unit must have reached, rather than something to pay.
constexpr bool IsRankUpCondition(ItemKind kind) { return kind == ItemKind::Affection || kind == ItemKind::UnitLevel; }

}  // namespace hexwatch
