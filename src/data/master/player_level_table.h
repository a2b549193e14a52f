// The player level table, a data asset of the catalogue. The player's level is stored nowhere: it follows from the
// total experience and this table, which must ascend from level 1 at experience 0.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

struct UserExpStaminaData {
  int TotalExp = 0;  // At which the level begins.
  int Stamina = 0;
  int FollowMax = 0;
  FIELDS(TotalExp, Stamina, FollowMax)
};

struct UserExpStaminaMaster {
  std::map<int, UserExpStaminaData> data;  // By level.
  FIELDS(data)

  std::vector<UserExpStaminaData> GetDataArray() const;

  // Each answers -1 for a level without a row.
  int GetExp(int lv) const;
  int GetStamina(int lv) const;
  int GetFollowMax(int lv) const;

  int LevelAt(int64_t exp) const;
  // Where the next level begins; -1 at the top level.
  int64_t NextLevelExp(int64_t exp) const;
  // Where the current level began; -1 below level 1.
  int64_t CurrentLevelExp(int64_t exp) const;
};

}  // namespace hexwatch
