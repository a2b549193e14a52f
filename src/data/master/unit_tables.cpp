/*
 * Keeps the unit master tables in memory and answers questions about levels, experience, rank-ups,
 * limit breaks and skills. Fill has to run first, as it copies or converts the rows of the
 * server's bundle into the lists that the lookups search. Limit-break getters share one row lookup
 * with an all-zero fallback, while the item getters report a missing row as an empty optional.
 * Pointers and references handed out lead into these lists, so they must not be kept across
 * another Fill.
 */
#include "data/master/unit_tables.h"

#include <algorithm>

#include "data/master/find_row.h"
#include "data/master/master_bundle.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

constexpr int kMaxSkillLevelAtRank1 = 3;

}  // namespace

// Straight line from min_value at level 1 to max_value at max_lv, rounded down. From 100 to 200
// over 80 levels, level 40 gives 100 / 79 * 39 + 100 = 149.37, so 149. The level is not clamped.
int GrownValue(float min_value, float max_value, int lv, int max_lv) {
  // With a single level the divisor below would be 0.
  if (max_lv == 1) return FloorToInt(min_value);
  const float step = (max_value - min_value) / static_cast<float>(max_lv - 1);
  return FloorToInt(step * static_cast<float>(lv - 1) + min_value);
}

void UnitTables::Fill(const ApiResponseMasterData& bundle) {
  // A bundle without units keeps the units already loaded. The other tables are replaced even by
  // empty lists.
  if (!bundle.master_units.empty()) character_datas.clear();
  for (const auto& row : bundle.master_units) character_datas.push_back(CharacterData::FromRow(row));
  exp_datas = bundle.master_unit_exps;
  rankup_items = bundle.master_unit_promotions;
  limitBreakMasterData = bundle.master_unit_limit_breaks;
  skillLevelupData = bundle.master_skill_level_up;
  skillParamaterData.clear();
  for (const auto& row : bundle.master_skill_paramaters) skillParamaterData.push_back(BattleParams::FromRow(row));
}

const CharacterData* UnitTables::GetCharacterData(UnitKey key) const {
  return FindRow(character_datas, &CharacterData::ID, key.number);
}

const ApiResponseMasterUnitExpData* UnitTables::GetExpDataFromLevel(int level) const {
  return FindRow(exp_datas, &ApiResponseMasterUnitExpData::level, level);
}

// Takes the highest level whose starting experience is covered, so the rows need no order. With
// levels 1, 2 and 3 starting at 0, 100 and 250, 180 experience gives level 2.
int UnitTables::LevelAt(const CharacterData& unit, int64_t exp, int promotion_num) const {
  const int max_level = unit.GetMaxLevel(promotion_num);
  int reached = 0;
  for (const ApiResponseMasterUnitExpData& row : exp_datas) {
    if (row.level <= max_level && exp >= row.GetTotalExp(promotion_num, unit.Rarity))
      reached = std::max(reached, row.level);
  }
  // The loop already respects the maximum; this matters when max_level is negative, which is then
  // returned instead of 0.
  return std::min(reached, max_level);
}

// The reverse of LevelAt: the experience at which the level begins, or 0 for a level below 1 or
// without a row.
int64_t UnitTables::TotalExpOfLevel(const CharacterData& unit, int level, int promotion_num) const {
  const ApiResponseMasterUnitExpData* row = level > 0 ? GetExpDataFromLevel(level) : nullptr;
  return row ? row->GetTotalExp(promotion_num, unit.Rarity) : 0;
}

std::optional<RankupItemData> UnitTables::GetRankupItems(int rank_item_id) const {
  const auto* row = FindRow(rankup_items, &ApiResponseMasterRankupItemData::id, rank_item_id);
  if (!row) return std::nullopt;
  RankupItemData set{.GroupID = rank_item_id, .Rarity = row->rare, .Level = row->level};
  // Unused places are copied too, so the same index in ItemIDs and ItemNeedNums means the same
  // item.
  const ItemCosts items = row->Items();
  std::ranges::transform(items, set.ItemIDs.begin(), &ItemCount::item_id);
  std::ranges::transform(items, set.ItemNeedNums.begin(), &ItemCount::count);
  return set;
}

const ApiResponseMasterLimitBreakData& UnitTables::LimitBreakStep(int limit_break_num) const {
  // Static, because a reference to it outlives the call. Its zeros make every getter below answer
  // 0 for an unknown step.
  static constexpr ApiResponseMasterLimitBreakData kNoStep;
  const auto* row = FindRow(limitBreakMasterData, &ApiResponseMasterLimitBreakData::limit_break_num, limit_break_num);
  return row ? *row : kNoStep;
}

float UnitTables::GetLimitBreakProbability(int limit_break_num, int rarity) const {
  return LimitBreakStep(limit_break_num).Probability(rarity);
}

int UnitTables::GetLimitBreakDoller(int limit_break_num, int rarity) const {
  return LimitBreakStep(limit_break_num).Doller(rarity);
}

int UnitTables::GetLimitBreakRequiredNum(int limit_break_num, int rarity) const {
  return LimitBreakStep(limit_break_num).Required(rarity);
}

float UnitTables::GetLimitBreakGrowthParam(int limit_break_num, int grouwth_num) const {
  return LimitBreakStep(limit_break_num).Growth(grouwth_num);
}

// The highest step number, not the number of rows; 0 for an empty table.
int UnitTables::GetLimitBreakMaxLevel() const {
  int highest = 0;
  for (const auto& row : limitBreakMasterData) highest = std::max(highest, row.limit_break_num);
  return highest;
}

// No value means no row for this class and rarity, or a level that cannot be bought. A row whose
// places are all unused gives a value with empty lists.
std::optional<SkillLevelupData> UnitTables::GetSkillLevelupNeedItem(int level, int class_no, int rarity) const {
  const auto* row =
      FindRowIf(skillLevelupData, [&](const auto& it) { return it.class_id == class_no && it.rarity == rarity; });
  if (!row || level <= 1 || level > CharacterData::kMaxSkillLevel) return std::nullopt;
  SkillLevelupData needed;
  for (const ItemCount& item : row->Items(level)) {
    if (item.item_id <= 0) continue;
    needed.item_ids.push_back(item.item_id);
    needed.item_nums.push_back(item.count);
  }
  return needed;
}

// A skill may have several rows per level, one for each effect, so the highest level is sought
// rather than rows counted. If the table reaches 7, promotion number 0 still gives 3; if it stops
// at 2, the answer is 2. An unknown skill gives 0.
int UnitTables::GetSkillLevelMax(int skill_id, int promotion_num) const {
  int highest = 0;
  for (const BattleParams& row : skillParamaterData) {
    if (row.id == static_cast<SkillID>(skill_id)) highest = std::max(highest, row.level);
  }
  return std::min(highest, promotion_num == 0 ? kMaxSkillLevelAtRank1 : CharacterData::kMaxSkillLevel);
}

}  // namespace hexwatch
