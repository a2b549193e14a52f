// Who a unit is and what kind of fighter it is. Ids below Special_Add are base units; an alternate form (a
// transformation or a companion token) has its base unit's id plus Special_Add.
#pragma once

#include <cstdint>
#include <string>

namespace hexwatch {

enum class UnitID : int32_t {
#define UNIT(name, id) name = (id),
#include "data/unit_ids.inc"
#undef UNIT
};

// A parameter that takes a unit either way: as a UnitID, or as the plain number that tables and replies carry.
struct UnitKey {
  constexpr UnitKey(int id) : number(id) {}                       // NOLINT(google-explicit-constructor)
  constexpr UnitKey(UnitID id) : number(static_cast<int>(id)) {}  // NOLINT(google-explicit-constructor)
  constexpr UnitID Id() const { return static_cast<UnitID>(number); }

  int number;
};

enum class UNIT_CLASS : int32_t { VANGUARD, FIGHTER, GUARD, CASTER, SHOOTER, HEALER, SUPPORTER, STRANGER, none };

// The enumerator's name, or the number of a value that has none.
std::string ToString(UnitID id);
std::string ToString(UNIT_CLASS unit_class);

}  // namespace hexwatch
