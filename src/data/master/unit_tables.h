// The tables of the unit master and every rule that follows from them alone: levels from experience, the costs of
// rank-ups, limit breaks and skill level-ups, and their caps. It is a plain value, so the server can keep its own and
// read it from any thread; the game's is the CharacterMaster. No lookup fails: without a row it answers none or 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/battle_params.h"
#include "data/character_data.h"
#include "data/master/unit_rows.h"

namespace hexwatch {

struct ApiResponseMasterData;

struct RankupItemData {
  int GroupID = 0;
  int Rarity = 0;
  int Level = 0;
  std::array<int, 6> ItemIDs{};  // An unused place holds 0.
  std::array<int, 6> ItemNeedNums{};
};

struct SkillLevelupData {
  std::vector<int> item_ids;
  std::vector<int> item_nums;
};

// The most favour that a character can have.
inline constexpr int kMaxLike = 200;

// A stat grows in equal steps from `min_value` at level 1 to `max_value` at `max_lv`, and is rounded down.
int GrownValue(float min_value, float max_value, int lv, int max_lv);

class UnitTables {
 public:
  UnitTables() = default;
  explicit UnitTables(const ApiResponseMasterData& bundle) { Fill(bundle); }

  // Replaces every table, but keeps the old units when the bundle has none.
  void Fill(const ApiResponseMasterData& bundle);

  const CharacterData* GetCharacterData(UnitKey key) const;
  const std::vector<CharacterData>& GetCharacterDataArray() const { return character_datas; }

  const std::vector<ApiResponseMasterUnitExpData>& GetExpData() const { return exp_datas; }
  const ApiResponseMasterUnitExpData* GetExpDataFromLevel(int level) const;
  // The level that so much experience gives at a rank, up to the rank's maximum.
  int LevelAt(const CharacterData& unit, int64_t exp, int promotion_num) const;
  // The experience at which a level begins at a rank.
  int64_t TotalExpOfLevel(const CharacterData& unit, int level, int promotion_num) const;

  std::optional<RankupItemData> GetRankupItems(int rank_item_id) const;

  float GetLimitBreakProbability(int limit_break_num, int rarity) const;
  int GetLimitBreakDoller(int limit_break_num, int rarity) const;
  int GetLimitBreakRequiredNum(int limit_break_num, int rarity) const;
  float GetLimitBreakGrowthParam(int limit_break_num, int grouwth_num) const;
  int GetLimitBreakMaxLevel() const;

  const std::vector<BattleParams>& GetSkillParamaters() const { return skillParamaterData; }
  // What raising a skill to `level` costs; none for a level outside 2 to 7.
  std::optional<SkillLevelupData> GetSkillLevelupNeedItem(int level, int class_no, int rarity) const;
  int GetSkillLevelMax(int skill_id, int promotion_num) const;

  std::vector<CharacterData> character_datas;
  std::vector<ApiResponseMasterUnitExpData> exp_datas;
  std::vector<ApiResponseMasterRankupItemData> rankup_items;
  std::vector<ApiResponseMasterLimitBreakData> limitBreakMasterData;
  std::vector<ApiResponseMasterSkillLevelupData> skillLevelupData;
  std::vector<BattleParams> skillParamaterData;

 private:
  // All zero for a step that the table does not have.
  const ApiResponseMasterLimitBreakData& LimitBreakStep(int limit_break_num) const;
};

}  // namespace hexwatch
