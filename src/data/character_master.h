// The game's unit master: the unit tables as the server sent them during the start-up load, and the way to each unit's
// built-in sprite animations. Records stay where they are until the next start-up load.
#pragma once

#include <cstdint>
#include <memory>

#include "data/battle/character_animation_data.h"
#include "data/master/unit_tables.h"

namespace hexwatch {

struct Sprite;

class CharacterMaster : public UnitTables {
 public:
  static CharacterMaster& Instance();

  // Queues the request and returns.
  void LoadUnitMaster();
  // Keeps the experience table.
  void ReleaseUnitMaster();

  // A unit (not an enemy) without data at this rank falls back to that of rank 1.
  std::shared_ptr<CharacterAnimationData> GetCharacterAnimationData(CharacterAnimationData::CHAR_TYPE type, UnitKey key,
                                                                    int promotion_num) const;
  std::shared_ptr<Sprite> GetUnitIdleSprite(UnitKey key, int promotion_num) const;

  int DevGetRandomCharacterID() const;
};

// Levels and stats of the master's units. Everything answers 0 for a unit that has no record.
struct CharacterDataCalcurator {
  static int GetCharacterLv(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_exp = 0);
  // The experience at which the current level plus `offset_lv` begins.
  static int64_t GetCharacterTotalExp(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_lv = 0);
  static int64_t GetCharacterMaxLvTotalExp(UnitKey unit_id, int promotion_num);

  static int GetCharacterHp(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_lv = 0);
  static int GetCharacterAttack(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_lv = 0);
  static int GetCharacterDefense(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_lv = 0);

  // The limit break does not enter: the battle adds that bonus itself.
  static int GetCharacterHPwithLevel(UnitKey unit_id, int level, int promotion_num, int limit_break_num = 0);
  static int GetCharacterAttackwithLevel(UnitKey unit_id, int level, int promotion_num, int limit_break_num = 0);
  static int GetCharacterDefensewithLevel(UnitKey unit_id, int level, int promotion_num, int limit_break_num = 0);

  static int paramater_calc(float min_value, float max_value, int lv, int max_lv) {
    return GrownValue(min_value, max_value, lv, max_lv);
  }
  static float paramater_calc_float(float min_value, float max_value, int lv, int max_lv) {
    return static_cast<float>(GrownValue(min_value, max_value, lv, max_lv));
  }
  static int GetLikeMax() { return kMaxLike; }
};

}  // namespace hexwatch
