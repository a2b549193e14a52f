// The rows of the server's unit master: units, experience, rank-ups, limit breaks and skills. Field names are the keys
// on the wire. Ranks are named by their promotion number: 0 for rank 1, 1 for rank 2, 2 for rank 3.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

// An item and how many of it. An id of 0 or less marks an unused place of a row.
struct ItemCount {
  int item_id = 0;
  int count = 0;
};

// Rank-ups and skill level-ups each ask for up to six kinds of item.
using ItemCosts = std::array<ItemCount, 6>;

// A unit's numbers at one rank. Each "min" holds at level 1 and each "max" at levelmax. Each "limit" is the bonus of a
// full limit break, and its "pattern" the growth column of the limit-break table that scales it.
struct ApiResponseMasterUnitBattleParamData {
  int rank = 0;          // Not consulted: the place in battle_params decides.
  int levelmax = 0;      // -1 when the unit has no such rank.
  int rank_item_id = 0;  // The rank-up item set that leads to this rank.
  std::string painter;
  std::string file_name;  // Names the sprite-animation data.
  int hpmin = 0;
  int hpmax = 0;
  float hplimit = 0;
  int hplimitpattern = 0;
  int attackmin = 0;
  int attackmax = 0;
  float attacklimit = 0;
  int attacklimitpattern = 0;
  int defensemin = 0;
  int defensemax = 0;
  float defenselimit = 0;
  int defensepattern = 0;
  float regist = 0;  // Magic resistance.
  float registlimit = 0;
  int registpattern = 0;
  float replace = 0;  // Seconds before a retreated unit may be deployed again.
  float replacelimit = 0;
  int replacepattern = 0;
  int cost = 0;
  float costlimit = 0;
  int costpattern = 0;
  int block = 0;
  float speed = 0;
  float speedlimit = 0;
  int speedpattern = 0;
  int lower_range = 0;  // The two halves of the attack range's cell mask.
  int upper_range = 0;
  int rankupgreeting = 0;  // CHARACTER text number.
  FIELDS(rank, levelmax, rank_item_id, painter, file_name, hpmin, hpmax, hplimit, hplimitpattern, attackmin, attackmax,
         attacklimit, attacklimitpattern, defensemin, defensemax, defenselimit, defensepattern, regist, registlimit,
         registpattern, replace, replacelimit, replacepattern, cost, costlimit, costpattern, block, speed, speedlimit,
         speedpattern, lower_range, upper_range, rankupgreeting)
};

// One unit.
struct ApiResponseMasterUnitData {
  int id = 0;
  int group_id = 0;     // The base unit among its variants; 0 for a unit in no group.
  int favorite_id = 0;  // The unit whose favour this one shares.
  int rarity = 0;       // 0 to 7.
  int class_id = 0;     // UNIT_CLASS.
  int hill = 0;         // Not 0: placed on high ground.
  int plane = 0;        // Not 0 together with hill: on the ground as well.
  int region = 0;
  int characteristic_id = 0;
  int quality_id1 = 0, quality_id2 = 0, quality_id3 = 0;
  int skill01 = 0, skill02 = 0, skill03 = 0;
  int skill_active_text = 0, victory_text = 0, loose_text = 0, appear_text = 0, char_title = 0;  // CHARACTER numbers.
  int fav_bonus30 = 0;
  float fav_value30 = 0;
  int fav_bonus50 = 0;
  float fav_value50 = 0;
  int fav_bonus100 = 0;
  float fav_value100 = 0;
  int start_rank = 0;
  int open_still = 0;  // 3: owning this variant opens its group's third still.
  std::vector<ApiResponseMasterUnitBattleParamData> battle_params;
  FIELDS(id, group_id, favorite_id, rarity, class_id, hill, plane, region, characteristic_id, quality_id1, quality_id2,
         quality_id3, skill01, skill02, skill03, skill_active_text, victory_text, loose_text, appear_text, char_title,
         fav_bonus30, fav_value30, fav_bonus50, fav_value50, fav_bonus100, fav_value100, start_rank, open_still,
         battle_params)
};

// One level of the unit experience table: "tnl" is the step to the next level, "total" the experience at which the
// level begins. Rank 2 has a column per rarity; rank 3 has none.
struct ApiResponseMasterUnitExpData {
  int level = 0;
  int rank1_tnl = 0;
  int rank1_total = 0;
  int rank2_tnl = 0;
  int rank2_s1_total = 0, rank2_s2_total = 0, rank2_s3_total = 0, rank2_s4_total = 0;
  int rank2_s5_total = 0, rank2_s6_total = 0, rank2_s7_total = 0, rank2_s0_total = 0;
  FIELDS(level, rank1_tnl, rank1_total, rank2_tnl, rank2_s1_total, rank2_s2_total, rank2_s3_total, rank2_s4_total,
         rank2_s5_total, rank2_s6_total, rank2_s7_total, rank2_s0_total)

  // 0 where the table has no column.
  int GetTotalExp(int promotion_num, int rarity) const;
};

// One set of rank-up items.
struct ApiResponseMasterRankupItemData {
  int id = 0;
  int rare = 0;
  int level = 0;
  int item_id_1 = 0, need_num_1 = 0;
  int item_id_2 = 0, need_num_2 = 0;
  int item_id_3 = 0, need_num_3 = 0;
  int item_id_4 = 0, need_num_4 = 0;
  int item_id_5 = 0, need_num_5 = 0;
  int item_id_6 = 0, need_num_6 = 0;
  FIELDS(id, rare, level, item_id_1, need_num_1, item_id_2, need_num_2, item_id_3, need_num_3, item_id_4, need_num_4,
         item_id_5, need_num_5, item_id_6, need_num_6)

  ItemCosts Items() const;
};

// One limit-break step: its chance, soft-currency cost and required count by rarity, and the eight growth columns.
struct ApiResponseMasterLimitBreakData {
  int limit_break_num = 0;
  float prob_s0 = 0, prob_s1 = 0, prob_s2 = 0, prob_s3 = 0, prob_s4 = 0, prob_s5 = 0, prob_s6 = 0, prob_s7 = 0;
  int doller_s0 = 0, doller_s1 = 0, doller_s2 = 0, doller_s3 = 0;
  int doller_s4 = 0, doller_s5 = 0, doller_s6 = 0, doller_s7 = 0;
  int required_s0 = 0, required_s1 = 0, required_s2 = 0, required_s3 = 0;
  int required_s4 = 0, required_s5 = 0, required_s6 = 0, required_s7 = 0;
  float growth0 = 0, growth1 = 0, growth2 = 0, growth3 = 0, growth4 = 0, growth5 = 0, growth6 = 0, growth7 = 0;
  FIELDS(limit_break_num, prob_s0, prob_s1, prob_s2, prob_s3, prob_s4, prob_s5, prob_s6, prob_s7, doller_s0, doller_s1,
         doller_s2, doller_s3, doller_s4, doller_s5, doller_s6, doller_s7, required_s0, required_s1, required_s2,
         required_s3, required_s4, required_s5, required_s6, required_s7, growth0, growth1, growth2, growth3, growth4,
         growth5, growth6, growth7)

  // Each answers 0 outside 0 to 7.
  float Probability(int rarity) const;
  int Doller(int rarity) const;
  int Required(int rarity) const;
  float Growth(int column) const;
};

// The items that raise the skills of one class and rarity to each level from 2 to 7.
struct ApiResponseMasterSkillLevelupData {
  int64_t id = 0;
  int class_id = 0;
  int rarity = 0;
  int level2_item_id_1 = 0, level2_item_num_1 = 0, level2_item_id_2 = 0, level2_item_num_2 = 0;
  int level2_item_id_3 = 0, level2_item_num_3 = 0, level2_item_id_4 = 0, level2_item_num_4 = 0;
  int level2_item_id_5 = 0, level2_item_num_5 = 0, level2_item_id_6 = 0, level2_item_num_6 = 0;
  int level3_item_id_1 = 0, level3_item_num_1 = 0, level3_item_id_2 = 0, level3_item_num_2 = 0;
  int level3_item_id_3 = 0, level3_item_num_3 = 0, level3_item_id_4 = 0, level3_item_num_4 = 0;
  int level3_item_id_5 = 0, level3_item_num_5 = 0, level3_item_id_6 = 0, level3_item_num_6 = 0;
  int level4_item_id_1 = 0, level4_item_num_1 = 0, level4_item_id_2 = 0, level4_item_num_2 = 0;
  int level4_item_id_3 = 0, level4_item_num_3 = 0, level4_item_id_4 = 0, level4_item_num_4 = 0;
  int level4_item_id_5 = 0, level4_item_num_5 = 0, level4_item_id_6 = 0, level4_item_num_6 = 0;
  int level5_item_id_1 = 0, level5_item_num_1 = 0, level5_item_id_2 = 0, level5_item_num_2 = 0;
  int level5_item_id_3 = 0, level5_item_num_3 = 0, level5_item_id_4 = 0, level5_item_num_4 = 0;
  int level5_item_id_5 = 0, level5_item_num_5 = 0, level5_item_id_6 = 0, level5_item_num_6 = 0;
  int level6_item_id_1 = 0, level6_item_num_1 = 0, level6_item_id_2 = 0, level6_item_num_2 = 0;
  int level6_item_id_3 = 0, level6_item_num_3 = 0, level6_item_id_4 = 0, level6_item_num_4 = 0;
  int level6_item_id_5 = 0, level6_item_num_5 = 0, level6_item_id_6 = 0, level6_item_num_6 = 0;
  int level7_item_id_1 = 0, level7_item_num_1 = 0, level7_item_id_2 = 0, level7_item_num_2 = 0;
  int level7_item_id_3 = 0, level7_item_num_3 = 0, level7_item_id_4 = 0, level7_item_num_4 = 0;
  int level7_item_id_5 = 0, level7_item_num_5 = 0, level7_item_id_6 = 0, level7_item_num_6 = 0;
  FIELDS(id, class_id, rarity, level2_item_id_1, level2_item_num_1, level2_item_id_2, level2_item_num_2,
         level2_item_id_3, level2_item_num_3, level2_item_id_4, level2_item_num_4, level2_item_id_5, level2_item_num_5,
         level2_item_id_6, level2_item_num_6, level3_item_id_1, level3_item_num_1, level3_item_id_2, level3_item_num_2,
         level3_item_id_3, level3_item_num_3, level3_item_id_4, level3_item_num_4, level3_item_id_5, level3_item_num_5,
         level3_item_id_6, level3_item_num_6, level4_item_id_1, level4_item_num_1, level4_item_id_2, level4_item_num_2,
         level4_item_id_3, level4_item_num_3, level4_item_id_4, level4_item_num_4, level4_item_id_5, level4_item_num_5,
         level4_item_id_6, level4_item_num_6, level5_item_id_1, level5_item_num_1, level5_item_id_2, level5_item_num_2,
         level5_item_id_3, level5_item_num_3, level5_item_id_4, level5_item_num_4, level5_item_id_5, level5_item_num_5,
         level5_item_id_6, level5_item_num_6, level6_item_id_1, level6_item_num_1, level6_item_id_2, level6_item_num_2,
         level6_item_id_3, level6_item_num_3, level6_item_id_4, level6_item_num_4, level6_item_id_5, level6_item_num_5,
         level6_item_id_6, level6_item_num_6, level7_item_id_1, level7_item_num_1, level7_item_id_2, level7_item_num_2,
         level7_item_id_3, level7_item_num_3, level7_item_id_4, level7_item_num_4, level7_item_id_5, level7_item_num_5,
         level7_item_id_6, level7_item_num_6)

  // Six unused places for a level outside 2 to 7.
  ItemCosts Items(int level) const;
};

// One effect of one skill at one level. The battle reads it as BattleParams, where the fields are explained.
struct ApiResponseMasterSkillParamaterData {
  int id = 0;
  int level = 0;
  int skill_type = 0;
  float mod_sp = 0;
  float skill_charge = 0;
  float cool_time = 0;
  int range_type = 0;
  int counter = 0;
  float time = 0;
  float factor_attack = 0;
  float factor_defense = 0;
  float factor_speed = 0;  // The share taken off the attack interval: 0 leaves it unchanged.
  float factor_magic = 0;
  float factor_heal = 0;
  float factor_hp = 0;
  float direct_attack = 0;
  float direct_defense = 0;
  float direct_speed = 0;
  float direct_magic = 0;
  float direct_hp = 0;
  float parry_magic = 0;
  float parry_attack = 0;
  float enemy_attack = 0;
  float enemy_defense = 0;
  float enemy_magic = 0;
  float enemy_speed = 0;
  float enemy_blk_attack = 0;
  float enemy_blk_defense = 0;
  float enemy_blk_magic = 0;
  float enemy_move_speed = 0;
  float factor_damage = 0;
  float factor_blk_damage = 0;
  float factor_mgk_damage = 0;
  float factor_bmk_damage = 0;
  float general_timer = 0;
  float recover_hp = 0;
  float sp_bonus = 0;
  int given_cost = 0;
  float sp0 = 0;
  float sp1 = 0;
  float sp2 = 0;
  int given_skill = 0;
  int sp_max = 0;
  int start_sp = 0;
  int auto_active = 0;
  FIELDS(id, level, skill_type, mod_sp, skill_charge, cool_time, range_type, counter, time, factor_attack,
         factor_defense, factor_speed, factor_magic, factor_heal, factor_hp, direct_attack, direct_defense,
         direct_speed, direct_magic, direct_hp, parry_magic, parry_attack, enemy_attack, enemy_defense, enemy_magic,
         enemy_speed, enemy_blk_attack, enemy_blk_defense, enemy_blk_magic, enemy_move_speed, factor_damage,
         factor_blk_damage, factor_mgk_damage, factor_bmk_damage, general_timer, recover_hp, sp_bonus, given_cost, sp0,
         sp1, sp2, given_skill, sp_max, start_sp, auto_active)
};

}  // namespace hexwatch
