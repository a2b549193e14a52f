/*
 * Answers level questions from the ordered table: LevelAt counts the rows already begun, and the
 * experience bounds look that count up as a level, so levels must run 1, 2, 3 without gaps.
 */
#include "data/master/player_level_table.h"

#include "data/master/find_row.h"

namespace hexwatch {
namespace {

constexpr int kNoRow = -1;

int Column(const UserExpStaminaData* row, int UserExpStaminaData::*column) { return row ? row->*column : kNoRow; }

}  // namespace

std::vector<UserExpStaminaData> UserExpStaminaMaster::GetDataArray() const {
  std::vector<UserExpStaminaData> rows;
  rows.reserve(data.size());
  for (const auto& [level, row] : data) rows.push_back(row);
  return rows;
}

int UserExpStaminaMaster::GetExp(int lv) const { return Column(FindValue(data, lv), &UserExpStaminaData::TotalExp); }
int UserExpStaminaMaster::GetStamina(int lv) const { return Column(FindValue(data, lv), &UserExpStaminaData::Stamina); }
int UserExpStaminaMaster::GetFollowMax(int lv) const {
  return Column(FindValue(data, lv), &UserExpStaminaData::FollowMax);
}

// With rows beginning at 0, 100 and 250, exp 100 gives level 2 and 300 gives 3. Negative exp gives
// 0.
int UserExpStaminaMaster::LevelAt(int64_t exp) const {
  int begun = 0;
  for (const auto& [level, row] : data) {
    if (row.TotalExp > exp) break;
    ++begun;
  }
  return begun;
}

int64_t UserExpStaminaMaster::NextLevelExp(int64_t exp) const { return GetExp(LevelAt(exp) + 1); }
int64_t UserExpStaminaMaster::CurrentLevelExp(int64_t exp) const { return GetExp(LevelAt(exp)); }

}  // namespace hexwatch
