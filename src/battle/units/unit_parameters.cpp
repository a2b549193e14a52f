/*
 * Works out a unit's battle numbers in two layers: GetBasicParameters reads the master's values at
 * a level and rank, then ApplyLimitBreak changes the same fields in place and keeps each gain
 * beside them. Only the constructor that reads a progress record reaches the second layer; a lent
 * unit stops after the first. The order is fixed, since the first layer needs UnitId and Level and
 * sets the master pointer that the second dereferences unchecked. Affection bonuses are gathered
 * apart and change none of those numbers here.
 */
#include "battle/units/unit_parameters.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "data/battle/unit_char_def.h"
#include "data/character_master.h"
#include "data/master/guest_party_master.h"
#include "data/user_data_manager.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

constexpr int kMaxLimitBreak = 99;
constexpr float kShortestReplaceTime = 10;
constexpr float kShortestAttackTime = 0.1f;

}  // namespace

UnitParameters::UnitParameters(UnitID prmUnitId, const UserCharacterData* friendData) : UnitId(prmUnitId) {
  const UnitID base = UnitCharDef::GetBaseUnitID(UnitId);
  const UserCharacterData* record = friendData ? friendData : UserDataManager::GetCharacterData(base);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitId);
  // Leaving before GetBasicParameters keeps mCharDat null, which is what IsValid tests.
  if (!record || !master) return;

  Level = CharacterDataCalcurator::GetCharacterLv(base, record->Exp, record->PromotionNum);
  SkillLevels.assign(record->SkillLevels.begin(), record->SkillLevels.end());
  GetBasicParameters(*master, record->PromotionNum);
  mAdvRank = record->PromotionNum;
  if (base == UnitId) ApplyLimitBreak(record->LimitBreakNum);
}

UnitParameters::UnitParameters(const GuestUnitData& unitData)
    : UnitId(unitData.UnitId()), Level(unitData.lv), SkillLevels(unitData.skill_lvs) {
  if (const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitId)) {
    GetBasicParameters(*master, unitData.promotion_num);
  }
}

void UnitParameters::GetBasicParameters(const CharacterData& master, int pnum) {
  mCharDat = &master;
  picture_rank_ = pnum;
  IsLongRange = master.IsCharacterLongRange();
  MaxHP = CharacterDataCalcurator::GetCharacterHPwithLevel(UnitId, Level, pnum);
  Attack = CharacterDataCalcurator::GetCharacterAttackwithLevel(UnitId, Level, pnum);
  Defense = CharacterDataCalcurator::GetCharacterDefensewithLevel(UnitId, Level, pnum);
  ReplaceTime = master.GetReplace(pnum);
  Resistance = master.GetRegist(pnum);
  AttackTime = master.GetAtkSpd(pnum);
}

// Must run just once, after GetBasicParameters, as a second call would add the gains again. Even
// with a count of 0 the two lower bounds at the end apply, so a replace time of 8 becomes 10.
void UnitParameters::ApplyLimitBreak(int count) {
  const CharacterData& master = *mCharDat;
  mBrkLevel = std::clamp(count, 0, kMaxLimitBreak);
  // Four of the gains are rounded up to whole numbers, so 4.2 counts as 5; the attack time's gain
  // keeps its fraction.
  mHP_Max_GT = CeilToInt(GetLimitBreakParameter(master.HpLimit, master.Rank1_HpLimitPattern));
  mAtk_Max_GT = CeilToInt(GetLimitBreakParameter(master.AtkLimit, master.Rank1_AtkLimitPattern));
  mDef_Max_GT = CeilToInt(GetLimitBreakParameter(master.DefLimit, master.Rank1_DefLimitPattern));
  mReplaceTime_GT = CeilToInt(GetLimitBreakParameter(master.ReplaceLimit, master.ReplaceLimitPattern));
  mAtkSpeed_GT = GetLimitBreakParameter(master.AtkSpdLimit, master.AtkSpdLimitPattern);
  LOG_INFO("upr: UnitId:{} Lv={} Brk={}", ToString(UnitId), Level, mBrkLevel);
  // Logged before the sums below, so each line shows the base value and its gain apart.
  LOG_INFO("upr: HP ={} + {} : {}", MaxHP, mHP_Max_GT, master.Rank1_HpLimitPattern);
  LOG_INFO("upr: ATK={} + {} : {}", Attack, mAtk_Max_GT, master.Rank1_AtkLimitPattern);
  LOG_INFO("upr: DEF={} + {} : {}", Defense, mDef_Max_GT, master.Rank1_DefLimitPattern);
  LOG_INFO("upr: REP={} - {} : {}", ReplaceTime, mReplaceTime_GT, master.ReplaceLimitPattern);
  LOG_INFO("upr: ASP={} - {} : {}", AttackTime, mAtkSpeed_GT, master.AtkSpdLimitPattern);

  MaxHP += mHP_Max_GT;
  Attack += mAtk_Max_GT;
  Defense += mDef_Max_GT;
  // A time of 14 with a gain of 6 would be 8 and is held at 10.
  ReplaceTime = std::max(ReplaceTime - static_cast<float>(mReplaceTime_GT), kShortestReplaceTime);
  AttackTime = std::max(AttackTime - mAtkSpeed_GT, kShortestAttackTime);
  LOG_INFO("upr: SkillLevel={}", fmt::join(SkillLevels, ","));
}

// Depends on mBrkLevel, which ApplyLimitBreak therefore sets first; at level 0 the gain is 0 and
// the growth table is not asked.
float UnitParameters::GetLimitBreakParameter(float param, int growthType) const {
  return mBrkLevel > 0 ? CharacterMaster::Instance().GetLimitBreakGrowthParam(mBrkLevel, growthType) * param : 0;
}

std::string UnitParameters::Unitname() const { return mCharDat ? mCharDat->Name() : ""; }
int UnitParameters::UnitRarity() const { return mCharDat ? mCharDat->Rarity : 0; }
UNIT_CLASS UnitParameters::UnitClass() const { return mCharDat ? UNIT_CLASS{mCharDat->ClassID} : UNIT_CLASS::none; }

// Adds to the running total, so several bonuses of one type sum up.
void UnitParameters::SetFavParams(FavBonus favType, float favParam) {
  LOG_INFO("Fav:{} : {}", static_cast<int>(favType), favParam);
  if (favType == FavBonus::Cost) mFavCost += favParam;
  if (favType == FavBonus::Replace) mFavReplace += favParam;
  if (favType == FavBonus::Attack) mFavAttack += favParam;
  if (favType == FavBonus::Defense) mFavDefense += favParam;
  if (favType == FavBonus::HP) mFavHP += favParam;
}

void UnitParameters::SetCursorImage() {
  // Uses the rank saved by GetBasicParameters, as mAdvRank stays 0 for a lent unit.
  CursorImage = CharacterMaster::Instance().GetUnitIdleSprite(UnitId, picture_rank_);
}

}  // namespace hexwatch
