// Rules that belong to one character or one skill are small named functions, listed in a table by id:
//
//   static constexpr Rule<UnitID, void(UnitEntity&)> kOnKill[] = {{UnitID::yuno, RefundCost}, ...};
//   if (auto* rule = FindRule(kOnKill, unit.UnitId())) rule(unit);
//
// A rule that is only a yes or a no is a list of the ids it holds for:
//
//   static constexpr UnitID kBlocksFlyers[] = {UnitID::dion};
//   if (Listed(kBlocksFlyers, unit.UnitId())) ...
#pragma once

#include <cstddef>

namespace hexwatch {

template <class Key, class Signature>
struct Rule {
  Key key;
  Signature* apply;
};

// Null when the table has no rule for `key`.
template <class Key, class Signature, std::size_t N>
constexpr Signature* FindRule(const Rule<Key, Signature> (&rules)[N], Key key) {
  for (const auto& rule : rules) {
    if (rule.key == key) return rule.apply;
  }
  return nullptr;
}

// Runs the rule for `key`, if there is one.
template <class Key, class Signature, std::size_t N, class... Arguments>
constexpr void ApplyRule(const Rule<Key, Signature> (&rules)[N], Key key, Arguments&&... arguments) {
  if (Signature* rule = FindRule(rules, key)) rule(arguments...);
}

// Whether the rule of `keys` holds for `key`.
template <class Key, std::size_t N>
constexpr bool Listed(const Key (&keys)[N], Key key) {
  for (const Key& listed : keys) {
    if (listed == key) return true;
  }
  return false;
}

}  // namespace hexwatch
