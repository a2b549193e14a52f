// The unit master's record of one unit: who it is, its texts, and its numbers at each of its up to three ranks. The
// fields mean what they mean in the server's rows (unit_rows.h). A rank is asked for by its promotion number p, 0 to 2.
#pragma once

#include <optional>
#include <string>

#include "data/unit_id.h"

namespace hexwatch {

struct ApiResponseMasterUnitData;

struct CharacterData {
  static constexpr int kRankCount = 3;
  static constexpr int kNoSuchRank = -1;
  static constexpr int kMaxSkillLevel = 7;

  int ID = 0;
  int GroupID = 0;
  int FavoriteID = 0;
  int Rarity = 0;
  int ClassID = 0;
  bool HillFlag = false, PlaneFlag = false;
  int Region = 0;
  int CharacteristicID = 0;
  int QualityID1 = 0, QualityID2 = 0, QualityID3 = 0;
  int SkillID1 = 0, SkillID2 = 0, SkillID3 = 0;
  int SkillActiveTextID = 0, VictoryTextID = 0, LooseTextID = 0, AppearTextID = 0, CharTitleID = 0;
  int FavBonusType30 = 0;
  float FavBonusValue30 = 0;
  int FavBonusType50 = 0;
  float FavBonusValue50 = 0;
  int FavBonusType100 = 0;
  float FavBonusValue100 = 0;
  int StartRank = 0;
  int OpenStill = 0;

  int Rank1_LevelMax = 0;  // -1: the unit has no such rank.
  std::string Rank1_Painter, Rank1_FileName;
  int Rank1_HpMin = 0, Rank1_HpMax = 0, Rank1_HpLimitPattern = 0;
  int Rank1_AtkMin = 0, Rank1_AtkMax = 0, Rank1_AtkLimitPattern = 0;
  int Rank1_DefMin = 0, Rank1_DefMax = 0, Rank1_DefLimitPattern = 0;
  float Rank1_Regist = 0, Rank1_Replace = 0;
  int Rank1_Cost = 0, Rank1_Block = 0;
  float Rank1_AtkSpd = 0;
  int Rank1_LowerRange = 0, Rank1_UpperRange = 0;

  int Rank2_LevelMax = 0;
  std::string Rank2_Painter, Rank2_FileName;
  int Rank2_HpMin = 0, Rank2_HpMax = 0, Rank2_HpLimitPattern = 0;
  int Rank2_AtkMin = 0, Rank2_AtkMax = 0, Rank2_AtkLimitPattern = 0;
  int Rank2_DefMin = 0, Rank2_DefMax = 0, Rank2_DefLimitPattern = 0;
  float Rank2_Regist = 0, Rank2_Replace = 0;
  int Rank2_Cost = 0, Rank2_Block = 0;
  float Rank2_AtkSpd = 0;
  int Rank2_LowerRange = 0, Rank2_UpperRange = 0;
  int Rank2_RankUpItemGUID = 0, Rank2_Rankupgreeting = 0;

  int Rank3_LevelMax = 0;
  std::string Rank3_Painter, Rank3_FileName;
  int Rank3_HpMin = 0, Rank3_HpMax = 0, Rank3_HpLimitPattern = 0;
  int Rank3_AtkMin = 0, Rank3_AtkMax = 0, Rank3_AtkLimitPattern = 0;
  int Rank3_DefMin = 0, Rank3_DefMax = 0, Rank3_DefLimitPattern = 0;
  float Rank3_Regist = 0, Rank3_Replace = 0;
  int Rank3_Cost = 0, Rank3_Block = 0;
  float Rank3_AtkSpd = 0;
  int Rank3_LowerRange = 0, Rank3_UpperRange = 0;
  int Rank3_RankUpItemGUID = 0, Rank3_Rankupgreeting = 0;

  // The limit-break bonuses belong to the unit, not to a rank.
  float HpLimit = 0, AtkLimit = 0, DefLimit = 0;
  float RegistLimit = 0;
  int RegistLimitPattern = 0;
  float ReplaceLimit = 0;
  int ReplaceLimitPattern = 0;
  float CostLimit = 0;
  int CostLimitPattern = 0;
  float AtkSpdLimit = 0;
  int AtkSpdLimitPattern = 0;

  static CharacterData FromRow(const ApiResponseMasterUnitData& row);

  UnitID UnitId() const { return static_cast<UnitID>(ID); }
  UnitID GroupId() const { return static_cast<UnitID>(GroupID); }

  // Each answers 0, or the empty text, for p outside 0 to 2.
  std::string GetFileName(int p) const;
  std::string GetPainterName(int p) const;
  int GetMaxLevel(int p) const;
  int GetHpMin(int p) const;
  int GetHpMax(int p) const;
  int GetAtkMin(int p) const;
  int GetAtkMax(int p) const;
  int GetDefMin(int p) const;
  int GetDefMax(int p) const;
  int GetCost(int p) const;
  int GetBlock(int p) const;
  int GetLowerRange(int p) const;
  int GetUpperRange(int p) const;
  float GetRegist(int p) const;
  float GetReplace(int p) const;
  float GetAtkSpd(int p) const;

  int GetHpLimitPattern(int /*p*/) const { return Rank1_HpLimitPattern; }
  int GetAtkLimitPattern(int /*p*/) const { return Rank1_AtkLimitPattern; }
  int GetDefLimitPattern(int /*p*/) const { return Rank1_DefLimitPattern; }

  // The item set that leads on from this rank to the next.
  int GetRankUpItemGUID(int p) const;
  int GetMaxPromotion() const;
  bool IsCharacterLongRange() const;
  bool IsRank2Start() const;

  // Texts in the player's language, empty when there is none. Skills and qualities count from 1.
  std::string Name() const;  // The hero goes by the name that the player gave.
  std::string VictoryText() const;
  std::string LooseText() const;
  std::string SkillActiveText() const;
  std::string AppearText() const;
  std::string CharTitleText() const;
  std::string SkillName(int no) const;
  std::optional<std::string> SkillText(int no, int level) const;  // None for a level outside 1 to 7.
  std::string CharacteristicText() const;
  std::string QualityName(int no) const;
  std::string QualityText(int no) const;
  std::string GetRankupGreetingText(int no) const;  // On leaving promotion `no`.
  std::string FavBonus30Text() const { return getFavBonusText(FavBonusType30, FavBonusValue30); }
  std::string FavBonus50Text() const { return getFavBonusText(FavBonusType50, FavBonusValue50); }
  std::string FavBonus100Text() const { return getFavBonusText(FavBonusType100, FavBonusValue100); }
  static std::string getFavBonusText(int type, float value);
};

}  // namespace hexwatch
