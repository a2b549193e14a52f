// The numbers that one unit takes into a battle, worked out from the unit master and its owner's progress. The
// character screens show the same numbers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/unit_id.h"

namespace hexwatch {

struct CharacterData;
struct GuestUnitData;
struct Sprite;
struct UserCharacterData;

class UnitParameters {
 public:
  enum class FavBonus { Cost = 1, Replace = 2, Attack = 3, Defense = 4, HP = 5 };

  // From a friend's record, or the player's own when that is null. An alternate form has its own master values at its
  // base unit's level, and no limit-break gains.
  explicit UnitParameters(UnitID prmUnitId, const UserCharacterData* friendData = nullptr);
  // A unit that a story stage lends. Its rank number reads 0 whatever its rank.
  explicit UnitParameters(const GuestUnitData& unitData);

  // False when the master or the progress record was missing; every number is then 0.
  bool IsValid() const { return mCharDat != nullptr; }
  std::string Unitname() const;
  int UnitRarity() const;
  UNIT_CLASS UnitClass() const;
  int SkillLevel() const { return SkillLevels.empty() ? 1 : SkillLevels.front(); }

  // The part of `param` that the unit's limit breaks have earned under a growth pattern.
  float GetLimitBreakParameter(float param, int growthType) const;
  void SetFavParams(FavBonus favType, float favParam);
  // The idle picture of the unit's rank. Left out by the constructors, since it loads the battle frames.
  void SetCursorImage();

  UnitID UnitId = UnitID::None;
  int Level = 0;
  std::vector<int> SkillLevels;
  const CharacterData* mCharDat = nullptr;
  bool IsLongRange = false;
  std::shared_ptr<Sprite> CursorImage;

  int MaxHP = 0;
  int Attack = 0;
  int Defense = 0;
  float Resistance = 0;
  float ReplaceTime = 0;  // seconds before a fallen unit can be deployed again
  float AttackTime = 0;   // seconds between actions

  // The limit break and what it has already added to, or taken off, the numbers above.
  int mBrkLevel = 0;
  int mHP_Max_GT = 0;
  int mAtk_Max_GT = 0;
  int mDef_Max_GT = 0;
  int mResistance_GT = 0;
  int mReplaceTime_GT = 0;
  float mAtkSpeed_GT = 0;

  int mAdvRank = 0;

  // Affection and its bonuses, which the deployed unit adds.
  int Like = 0;
  float mFavCost = 0;
  float mFavAttack = 0;
  float mFavDefense = 0;
  float mFavHP = 0;
  float mFavReplace = 0;

 private:
  void GetBasicParameters(const CharacterData& master, int pnum);
  void ApplyLimitBreak(int count);

  int picture_rank_ = 0;
};

}  // namespace hexwatch
