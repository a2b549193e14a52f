// The ailment that an attack or a skill carries. The number in a name is the percentage of the victim's maximum HP that
// is lost each second.
#pragma once

namespace hexwatch {

enum class StatAttack {
  none = 0,
  stun = 1,
  poison = 2,  // as poison1
  poison1 = 3,
  poison2 = 4,
  poison3 = 5,
  poison5 = 6,
  poison7 = 7,
  poison10 = 8,
  charm = 9,
  flare = 10,  // as flare3
  flare1 = 11,
  flare3 = 12,
  flare5 = 13,
  flare10 = 14,
  spplus = 15,       // no ailment: the shot gives its shooter a skill point
  folker_2305 = 16,  // no ailment: the shot slows its target by the shooter's skill
};

}  // namespace hexwatch
