// Something that a unit has put on a cell: a trap, or the token of a companion.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class TrapObject : public Component {
 public:
  enum class Types {
    Bomb_Balt = 0,
    BombFrost = 1,
    SaruBlue = 2,
    SaruGreen = 3,
    SaruYellow = 4,
    Basho = 5,
    AnimaToken = 6,
    BashoSummer = 7,
    BaccaraToken = 8,
    KanToken = 9,
    HeliToken = 10,
    NotTrap = 11,
  };
};

}  // namespace hexwatch
