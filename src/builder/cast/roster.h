// Everyone in the cast: each row of the game's behaviour table, joined to its rows in content/cast.
#pragma once

#include <string>
#include <vector>

#include "builder/pipeline/source_node.h"
#include "data/battle/unit_char_def.h"

namespace hexwatch {

class Build;

struct CastMember {
  // Guests and alternate forms fight, but never join the player's own units.
  bool IsOwnable() const { return id < static_cast<int>(UnitID::Special_Add); }
  // Names the sprite animation and the story pictures of one rank.
  std::string FileName(int promotion) const { return key + "_" + std::to_string(promotion + 1); }

  int id = 0;
  std::string key;
  const UnitChar* behaviour = nullptr;
  int rarity = 0;
  int group_id = 0;
  std::vector<int> top_levels;  // One per rank.
  SourceNode row;               // Of roster.csv.
  SourceNode look;              // Of dolls.csv.
};

// The entry of `table` that `name` names. If there is none, the name is blamed and not the table.
const SourceNode& EntryFor(const SourceNode& name, const SourceNode& table);

// In the order of the behaviour table. A unit whose rows are faulty is reported and left out.
std::vector<CastMember> ReadRoster(Build& build);

}  // namespace hexwatch
