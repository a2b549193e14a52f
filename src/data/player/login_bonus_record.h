// What the last log-in brought in log-in bonuses, until the home screen has shown it. Kept in memory only.
#pragma once

#include <vector>

#include "data/player/rows.h"

namespace hexwatch {

struct UserLoginBonusData {
  std::vector<ApiResponseLoginSheets> acquired_login_bonus;  // The cards stamped by this log-in, with today's square.
  std::vector<ApiResponseLoginSheets> login_sheets;          // Every running card, whole.
  int subscription_doller = 0;
  int subscription_swl = 0;
  std::vector<ApiResponseItemData> subscription_items;
  int distribution_doller = 0;
  int distribution_swl = 0;
  std::vector<ApiResponseItemData> distribution_items;
};

}  // namespace hexwatch
