/*
 * Flattens a unit's master row, with its list of per-rank rows, into one record that has a
 * separate set of fields for each of three ranks, and answers questions about it. FromRow copies
 * the common fields and then fills the ranks in turn; a rank absent from the list is marked by
 * kNoSuchRank in its maximum level. The getters take a promotion number counted from 0, so 0 means
 * the Rank1 fields, and GetMaxPromotion uses the mark to tell how far the unit can go.
 */
#include "data/character_data.h"

#include <tuple>

#include "data/master/unit_rows.h"

namespace hexwatch {
namespace {

using RankRow = ApiResponseMasterUnitBattleParamData;

// Variants from this rarity up are handed out at rank 2.
constexpr int kRank2StartRarity = 4;

// Any p outside 0 to 2 gives an empty value: 0 for numbers, an empty string for names. The three
// arguments must have exactly the same type, or T cannot be deduced.
template <typename T>
T ByRank(int p, const T& rank1, const T& rank2, const T& rank3) {
  return p == 0 ? rank1 : p == 1 ? rank2 : p == 2 ? rank3 : T{};
}

// Returns by value because the substitute row is a local object. With two rows in the list,
// promotion 2 gets a default row whose only set field is levelmax.
RankRow RankOf(const ApiResponseMasterUnitData& unit, size_t promotion) {
  if (promotion < unit.battle_params.size()) return unit.battle_params[promotion];
  RankRow missing;
  missing.levelmax = CharacterData::kNoSuchRank;
  return missing;
}

// What every rank has, in the order of the record's fields.
auto RankValues(const RankRow& row) {
  // The tuple holds references into row, so it must be used while row is alive. Fields are matched
  // purely by position with the three lists below: a change here has to be repeated in each, and
  // swapping two numeric entries would still compile.
  return std::tie(row.levelmax, row.painter, row.file_name, row.hpmin, row.hpmax, row.hplimitpattern, row.attackmin,
                  row.attackmax, row.attacklimitpattern, row.defensemin, row.defensemax, row.defensepattern, row.regist,
                  row.replace, row.cost, row.block, row.speed, row.lower_range, row.upper_range);
}

void TakeRank1(CharacterData& u, const RankRow& row) {
  std::tie(u.Rank1_LevelMax, u.Rank1_Painter, u.Rank1_FileName, u.Rank1_HpMin, u.Rank1_HpMax, u.Rank1_HpLimitPattern,
           u.Rank1_AtkMin, u.Rank1_AtkMax, u.Rank1_AtkLimitPattern, u.Rank1_DefMin, u.Rank1_DefMax,
           u.Rank1_DefLimitPattern, u.Rank1_Regist, u.Rank1_Replace, u.Rank1_Cost, u.Rank1_Block, u.Rank1_AtkSpd,
           u.Rank1_LowerRange, u.Rank1_UpperRange) = RankValues(row);
  // These limits exist once per unit and come from the first rank row alone; the later rank rows
  // supply none of them.
  u.HpLimit = row.hplimit;
  u.AtkLimit = row.attacklimit;
  u.DefLimit = row.defenselimit;
  u.RegistLimit = row.registlimit;
  u.RegistLimitPattern = row.registpattern;
  u.ReplaceLimit = row.replacelimit;
  u.ReplaceLimitPattern = row.replacepattern;
  u.CostLimit = row.costlimit;
  u.CostLimitPattern = row.costpattern;
  u.AtkSpdLimit = row.speedlimit;
  u.AtkSpdLimitPattern = row.speedpattern;
}

void TakeRank2(CharacterData& u, const RankRow& row) {
  std::tie(u.Rank2_LevelMax, u.Rank2_Painter, u.Rank2_FileName, u.Rank2_HpMin, u.Rank2_HpMax, u.Rank2_HpLimitPattern,
           u.Rank2_AtkMin, u.Rank2_AtkMax, u.Rank2_AtkLimitPattern, u.Rank2_DefMin, u.Rank2_DefMax,
           u.Rank2_DefLimitPattern, u.Rank2_Regist, u.Rank2_Replace, u.Rank2_Cost, u.Rank2_Block, u.Rank2_AtkSpd,
           u.Rank2_LowerRange, u.Rank2_UpperRange) = RankValues(row);
  u.Rank2_RankUpItemGUID = row.rank_item_id;
  u.Rank2_Rankupgreeting = row.rankupgreeting;
}

void TakeRank3(CharacterData& u, const RankRow& row) {
  std::tie(u.Rank3_LevelMax, u.Rank3_Painter, u.Rank3_FileName, u.Rank3_HpMin, u.Rank3_HpMax, u.Rank3_HpLimitPattern,
           u.Rank3_AtkMin, u.Rank3_AtkMax, u.Rank3_AtkLimitPattern, u.Rank3_DefMin, u.Rank3_DefMax,
           u.Rank3_DefLimitPattern, u.Rank3_Regist, u.Rank3_Replace, u.Rank3_Cost, u.Rank3_Block, u.Rank3_AtkSpd,
           u.Rank3_LowerRange, u.Rank3_UpperRange) = RankValues(row);
  u.Rank3_RankUpItemGUID = row.rank_item_id;
  u.Rank3_Rankupgreeting = row.rankupgreeting;
}

}  // namespace

CharacterData CharacterData::FromRow(const ApiResponseMasterUnitData& row) {
  CharacterData unit;
  unit.ID = row.id;
  unit.GroupID = row.group_id;
  unit.FavoriteID = row.favorite_id;
  unit.Rarity = row.rarity;
  unit.ClassID = row.class_id;
  unit.HillFlag = row.hill != 0;
  unit.PlaneFlag = row.plane != 0;
  unit.Region = row.region;
  unit.CharacteristicID = row.characteristic_id;
  unit.QualityID1 = row.quality_id1;
  unit.QualityID2 = row.quality_id2;
  unit.QualityID3 = row.quality_id3;
  unit.SkillID1 = row.skill01;
  unit.SkillID2 = row.skill02;
  unit.SkillID3 = row.skill03;
  unit.SkillActiveTextID = row.skill_active_text;
  unit.VictoryTextID = row.victory_text;
  unit.LooseTextID = row.loose_text;
  unit.AppearTextID = row.appear_text;
  unit.CharTitleID = row.char_title;
  unit.FavBonusType30 = row.fav_bonus30;
  unit.FavBonusValue30 = row.fav_value30;
  unit.FavBonusType50 = row.fav_bonus50;
  unit.FavBonusValue50 = row.fav_value50;
  unit.FavBonusType100 = row.fav_bonus100;
  unit.FavBonusValue100 = row.fav_value100;
  unit.StartRank = row.start_rank;
  unit.OpenStill = row.open_still;
  // A row returned by RankOf is a temporary that lasts until the call ends, long enough for the
  // values to be copied out.
  TakeRank1(unit, RankOf(row, 0));
  TakeRank2(unit, RankOf(row, 1));
  TakeRank3(unit, RankOf(row, 2));
  return unit;
}

std::string CharacterData::GetFileName(int p) const {
  return ByRank(p, Rank1_FileName, Rank2_FileName, Rank3_FileName);
}
std::string CharacterData::GetPainterName(int p) const {
  return ByRank(p, Rank1_Painter, Rank2_Painter, Rank3_Painter);
}
// For a rank that the unit lacks this returns kNoSuchRank, but for a p outside 0 to 2 it returns
// 0.
int CharacterData::GetMaxLevel(int p) const { return ByRank(p, Rank1_LevelMax, Rank2_LevelMax, Rank3_LevelMax); }
int CharacterData::GetHpMin(int p) const { return ByRank(p, Rank1_HpMin, Rank2_HpMin, Rank3_HpMin); }
int CharacterData::GetHpMax(int p) const { return ByRank(p, Rank1_HpMax, Rank2_HpMax, Rank3_HpMax); }
int CharacterData::GetAtkMin(int p) const { return ByRank(p, Rank1_AtkMin, Rank2_AtkMin, Rank3_AtkMin); }
int CharacterData::GetAtkMax(int p) const { return ByRank(p, Rank1_AtkMax, Rank2_AtkMax, Rank3_AtkMax); }
int CharacterData::GetDefMin(int p) const { return ByRank(p, Rank1_DefMin, Rank2_DefMin, Rank3_DefMin); }
int CharacterData::GetDefMax(int p) const { return ByRank(p, Rank1_DefMax, Rank2_DefMax, Rank3_DefMax); }
int CharacterData::GetCost(int p) const { return ByRank(p, Rank1_Cost, Rank2_Cost, Rank3_Cost); }
int CharacterData::GetBlock(int p) const { return ByRank(p, Rank1_Block, Rank2_Block, Rank3_Block); }
int CharacterData::GetLowerRange(int p) const {
  return ByRank(p, Rank1_LowerRange, Rank2_LowerRange, Rank3_LowerRange);
}
int CharacterData::GetUpperRange(int p) const {
  return ByRank(p, Rank1_UpperRange, Rank2_UpperRange, Rank3_UpperRange);
}
float CharacterData::GetRegist(int p) const { return ByRank(p, Rank1_Regist, Rank2_Regist, Rank3_Regist); }
float CharacterData::GetReplace(int p) const { return ByRank(p, Rank1_Replace, Rank2_Replace, Rank3_Replace); }
float CharacterData::GetAtkSpd(int p) const { return ByRank(p, Rank1_AtkSpd, Rank2_AtkSpd, Rank3_AtkSpd); }
// Shifted by one rank: p is the current promotion and the result belongs to the next. So 0 gives
// the item stored with rank 2, 1 gives that of rank 3, and 2 gives 0.
int CharacterData::GetRankUpItemGUID(int p) const { return ByRank(p, Rank2_RankUpItemGUID, Rank3_RankUpItemGUID, 0); }

// The result is a promotion number, not a count: a unit with two rank rows gives 1. Rank 3 is
// looked at only when rank 2 exists.
int CharacterData::GetMaxPromotion() const {
  if (Rank2_LevelMax == kNoSuchRank) return 0;
  return Rank3_LevelMax == kNoSuchRank ? 1 : 2;
}

// This is a range test, so it depends on the order of UNIT_CLASS: a class inserted between CASTER
// and SUPPORTER would count as long range too.
bool CharacterData::IsCharacterLongRange() const {
  const auto unit_class = static_cast<UNIT_CLASS>(ClassID);
  return unit_class >= UNIT_CLASS::CASTER && unit_class <= UNIT_CLASS::SUPPORTER;
}

// A variant is a unit whose group is set and is not its own id. With rarity 4, ID 12 in group 5
// qualifies, while ID 12 in group 12 or group 0 does not. StartRank plays no part.
bool CharacterData::IsRank2Start() const { return Rarity >= kRank2StartRarity && GroupID != 0 && GroupID != ID; }

}  // namespace hexwatch
