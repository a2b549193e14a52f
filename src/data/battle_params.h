// The one record of the skill system. It serves as a row of the skill table (a skill at one level may have several), as
// an active effect with an owner and a time left, and as the merged answer to a query. A default record changes
// nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/skill_id.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace hexwatch {

class UnitEntity;
struct ApiResponseMasterSkillParamaterData;

// The cells that an active record covers, seen from its owner.
enum class RangeType : int32_t {
  Me_0 = 0,
  Me = 1,
  TargetRange = 2,
  Around6Hex = 3,  // Without the owner's cell.
  Around18Hex = 4,
  Around18HexNoCenter = 5,
  Around6HexCenter = 6,
  Backward = 10,  // The owner's cell and the one behind it.
  Always = 99,
};

struct BattleParams {
  Handle<UnitEntity> u;  // The owner of an active record.

  SkillID id = SkillID::None;
  int level = 1;
  SkillID skillType = SkillID::None;  // Selects the effect.
  float modSp = 0;                    // Added to the owner's SP gain rate.
  float skillCharge = 0;              // Extra activations that can be stored.
  float coolTime = 0;
  RangeType rangeType = RangeType::Me_0;
  int counter = 0;  // Uses left; 0 for a timed record.
  float time = 0;   // Seconds left; 3600 or more never counts down.

  // Bonuses as fractions: 0.2 is 20 % more.
  float factorAttack = 0;
  float factorDefense = 0;
  float factorSpeed = 1;  // Unlike the others a multiplier, of the attack interval: below 1 is faster.
  float factorMagic = 0;
  float factorHeal = 0;
  float factorHP = 0;

  // Flat bonuses.
  float directAttack = 0;
  float directDefense = 0;
  float directSpeed = 0;
  float directMagic = 0;
  float directHP = 0;

  // Chances that an enemy's hit does nothing.
  float parryMagic = 0;
  float parryAttack = 0;

  // Fractions taken off enemies; "Blk" counts against blocked ones.
  float enemyAttack = 0;
  float enemyDefense = 0;
  float enemyMagic = 0;
  float enemySpeed = 0;
  float enemyBlkAttack = 0;
  float enemyBlkDefense = 0;
  float enemyBlkMagic = 0;
  float enemyMoveSpeed = 0;

  // Extra damage as fractions: physical, physical when blocked, magic, magic when blocked.
  float factorDamage = 0;
  float factorBlkDamage = 0;
  float factorMgkDamage = 0;
  float factorBMkDamage = 0;

  float generalTimer = 0;  // How long an effect lasts, in seconds.
  float recoverHP = 0;
  float spBonus = 0;
  int givenCost = 0;                   // Deployment points given.
  float sp0 = 0, sp1 = 0, sp2 = 0;     // Free parameters of the effect.
  SkillID givenSkill = SkillID::None;  // Handed to other units.
  int spMax = 0;                       // SP cost of one activation.
  int startSp = 0;
  int autoActive = 0;  // Rule of automatic activation.
  FIELDS(id, level, skillType, modSp, skillCharge, coolTime, rangeType, counter, time, factorAttack, factorDefense,
         factorSpeed, factorMagic, factorHeal, factorHP, directAttack, directDefense, directSpeed, directMagic,
         directHP, parryMagic, parryAttack, enemyAttack, enemyDefense, enemyMagic, enemySpeed, enemyBlkAttack,
         enemyBlkDefense, enemyBlkMagic, enemyMoveSpeed, factorDamage, factorBlkDamage, factorMgkDamage,
         factorBMkDamage, generalTimer, recoverHP, spBonus, givenCost, sp0, sp1, sp2, givenSkill, spMax, startSp,
         autoActive)

  int mCallCounter = 0;  // How often the effect engine has run this record.

  static BattleParams FromRow(const ApiResponseMasterSkillParamaterData& row);

  // A copy to register anew: the same numbers, without the owner and the call count. (A plain copy keeps both.)
  BattleParams FreshCopy() const;
};

// The battle's way to the skill table.
struct BattleParamsArray {
  std::vector<BattleParams> mListBattleParams;

  // The character master's own list; empty while that is not loaded.
  static const std::vector<BattleParams>& GetBattleParamsList();
  static void ShowParameterList(const std::vector<BattleParams>&, std::string_view /*filename*/) {}
};

}  // namespace hexwatch
