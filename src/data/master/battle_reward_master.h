// What stages give. A stage names reward ids, and each id stands for a group of rows. A data asset of the catalogue.
#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

struct BattleRewardData {
  int RewardID = 0;
  int LotteryType = 0;
  int ItemID = 0;
  int ItemNum = 0;
  int Rate = 0;
  FIELDS(RewardID, LotteryType, ItemID, ItemNum, Rate)
};

struct BattleRewardMaster {
  std::vector<BattleRewardData> reward_data_list;
  FIELDS(reward_data_list)

  std::vector<BattleRewardData> GetRewardDataArray(int reward_id) const;
  void ClearRewardData() { reward_data_list.clear(); }
  void AddRewardData(const BattleRewardData& reward_data) { reward_data_list.push_back(reward_data); }
};

// So many of one item, as the result screen lists them.
struct ItemGet {
  int ID = 0;
  int Number = 0;
  FIELDS(ID, Number)

  int GetID() const { return ID; }
  int GetNumber() const { return Number; }
};

// So many of one item, with the chance of getting them.
struct ItemGetProbability {
  int ID = 0;
  int Number = 0;
  float probability = 0;
  FIELDS(ID, Number, probability)

  int GetID() const { return ID; }
  int GetNumber() const { return Number; }
  float GetProbability() const { return probability; }
};

}  // namespace hexwatch
