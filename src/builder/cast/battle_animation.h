// Turns a doll's rig into the battle's sprite animation: an atlas with each distinct frame once, and the record that
// lists every action's frames.
#pragma once

#include <string>
#include <vector>

#include "builder/cast/doll/doll.h"
#include "data/battle/character_animation_data.h"

namespace hexwatch {

struct BattleAnimation {
  BattleAnimation(const Doll& doll, CharacterAnimationData::CHAR_TYPE type, const std::string& name);

  std::string resource;             // Where the game looks for the record.
  std::vector<std::string> frames;  // Sorted, as the atlas sorts the sprites that are named after them.
  CharacterAnimationData record;
};

}  // namespace hexwatch
