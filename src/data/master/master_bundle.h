// The payload of the server's master bundle: one array per kind of row. A request names groups, and the answer fills
// the arrays of those groups only.
#pragma once

#include <vector>

#include "data/master/service_rows.h"
#include "data/master/unit_rows.h"
#include "engine/core/fields.h"

namespace hexwatch {

// Carries the rows from the server's answer to the tables that keep them; the unit master, for
// one, is filled from it in the callback of its request. An empty array may mean that its group
// was not asked for as well as that it has no rows, so emptiness alone does not tell the two
// apart.
struct ApiResponseMasterData {
  std::vector<ApiResponseMasterEvent> master_events;
  std::vector<ApiResponseMasterEventStage> master_event_stages;
  std::vector<ApiResponseMasterEventExchangeItem> master_exchange_items;
  std::vector<ApiResponseMasterAnnounce> master_announcements;
  std::vector<ApiResponseMasterHomeBanner> master_home_banners;
  std::vector<ApiResponseMasterShopProduct> master_products;
  std::vector<ApiResponseMasterShopRecommend> master_product_recommends;
  std::vector<ApiResponseMasterLoginBonus> master_login_bonuses;
  std::vector<ApiResponseMasterLoginRewardsPacks> master_login_rewards_packs;
  std::vector<ApiResponseMasterLimitBreakData> master_unit_limit_breaks;
  std::vector<ApiResponseMasterSkillLevelupData> master_skill_level_up;
  std::vector<ApiResponseMasterSkillParamaterData> master_skill_paramaters;
  // CharacterData::FromRow takes one of these rows and makes the unit's record from it.
  std::vector<ApiResponseMasterUnitData> master_units;
  std::vector<ApiResponseMasterUnitExpData> master_unit_exps;
  std::vector<ApiResponseMasterRankupItemData> master_unit_promotions;
  // KindOf tells what an item is for from a row of this type.
  std::vector<ApiResponseMasterItemData> master_items;
  std::vector<ApiResponseMasterGachaHousingData> master_world_gacha_housings;
  // The macro knows only the names it is given, so a new array must be entered here as well as
  // declared above.
  FIELDS(master_events, master_event_stages, master_exchange_items, master_announcements, master_home_banners,
         master_products, master_product_recommends, master_login_bonuses, master_login_rewards_packs,
         master_unit_limit_breaks, master_skill_level_up, master_skill_paramaters, master_units, master_unit_exps,
         master_unit_promotions, master_items, master_world_gacha_housings)
};

}  // namespace hexwatch
