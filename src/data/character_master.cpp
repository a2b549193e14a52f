/*
 * Answers questions about units from one shared master: their records, their sprite animations,
 * and the levels and stats that follow from experience. The start-up load fills the tables through
 * a callback, and from then on calls find a unit by key and compute from its record, so an unknown
 * unit gives null or 0. Stats asked for by experience are first turned into a level, then handed
 * to the by-level functions, which all end in Stat.
 */
#include "data/character_master.h"

#include "data/master/master_request.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace hexwatch {
namespace {

using CharType = CharacterAnimationData::CHAR_TYPE;
using RankValue = int (CharacterData::*)(int promotion_num) const;

// Any type other than UNIT is looked for in the enemy folder.
std::shared_ptr<CharacterAnimationData> LoadAnimation(CharType type, const std::string& name) {
  const char* folder = type == CharType::UNIT ? "CharacterAnimationData/Unit/" : "CharacterAnimationData/Enemy/";
  return Resources::Load<CharacterAnimationData>(folder + name);
}

const CharacterData* FindUnit(UnitKey id) { return CharacterMaster::Instance().GetCharacterData(id); }

// The getters come in as member pointers, so that HP, attack and defence share one path. Minimum,
// maximum and level cap are all read for the same promotion number, because a level only has
// meaning within its rank.
int Stat(UnitKey unit_id, int level, int promotion_num, RankValue min_of, RankValue max_of) {
  const CharacterData* unit = FindUnit(unit_id);
  if (!unit) return 0;
  return GrownValue(static_cast<float>((unit->*min_of)(promotion_num)),
                    static_cast<float>((unit->*max_of)(promotion_num)), level, unit->GetMaxLevel(promotion_num));
}

}  // namespace

CharacterMaster& CharacterMaster::Instance() { return Shared<CharacterMaster>(); }

void CharacterMaster::LoadUnitMaster() {
  // The callback captures nothing and reaches the master through Instance(), so it holds no
  // pointer of its own to this object.
  RequestMasters({MasterGroup::UNIT_MASTER}, [](const ApiResponseMasterData& bundle) { Instance().Fill(bundle); });
}

// Destroys the elements of the tables, so no pointer or reference to one of them may be used after
// this call.
void CharacterMaster::ReleaseUnitMaster() {
  character_datas.clear();
  rankup_items.clear();
  limitBreakMasterData.clear();
  skillLevelupData.clear();
  skillParamaterData.clear();
}

std::shared_ptr<CharacterAnimationData> CharacterMaster::GetCharacterAnimationData(CharType type, UnitKey key,
                                                                                   int promotion_num) const {
  const CharacterData* unit = GetCharacterData(key);
  if (!unit) return nullptr;
  std::shared_ptr<CharacterAnimationData> data = LoadAnimation(type, unit->GetFileName(promotion_num));
  // Only units get the second try. An enemy's miss is returned as null, and a unit's result is
  // null too when rank 1 has no data either.
  return data || type != CharType::UNIT ? data : LoadAnimation(type, unit->Rank1_FileName);
}

std::shared_ptr<Sprite> CharacterMaster::GetUnitIdleSprite(UnitKey key, int promotion_num) const {
  const CharacterData* unit = GetCharacterData(key);
  if (!unit) return nullptr;
  const std::string name = unit->GetFileName(promotion_num);
  LOG_INFO("Get Unit Idle Sprite: {}", key.number);
  LOG_INFO("Load Animation Data: CharacterAnimationData/Unit/{}", name);
  std::shared_ptr<CharacterAnimationData> data = LoadAnimation(CharType::UNIT, name);
  if (!data) {
    LOG_WARNING("Warning : Not Exist Animation Data : {}", name);
    data = LoadAnimation(CharType::UNIT, unit->Rank1_FileName);
  }
  return data ? data->GetActionAnimSprite(CHAR_ANIM_DEFINES::ACTION::IDLE, 0) : nullptr;
}

int CharacterMaster::DevGetRandomCharacterID() const {
  // An empty table has no element to pick, so 0 stands for no unit.
  if (character_datas.empty()) return 0;
  return character_datas[Random::Range(0, static_cast<int>(character_datas.size()))].ID;
}

const std::vector<BattleParams>& BattleParamsArray::GetBattleParamsList() {
  return CharacterMaster::Instance().GetSkillParamaters();
}

int CharacterDataCalcurator::GetCharacterLv(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_exp) {
  const CharacterData* unit = FindUnit(unit_id);
  // The offset is added to the experience before the level is looked up, and the sum is made in 64
  // bits.
  return unit ? CharacterMaster::Instance().LevelAt(*unit, character_exp + offset_exp, promotion_num) : 0;
}

int64_t CharacterDataCalcurator::GetCharacterTotalExp(UnitKey unit_id, int64_t character_exp, int promotion_num,
                                                      int offset_lv) {
  const CharacterData* unit = FindUnit(unit_id);
  // This runs before the check for a missing unit, which is harmless: GetCharacterLv answers 0
  // then, and the level goes unused. With a unit at level 10 and offset_lv 1, the result is where
  // level 11 begins; with offset 0 it is the start of level 10, not character_exp itself.
  const int level = GetCharacterLv(unit_id, character_exp, promotion_num) + offset_lv;
  return unit ? CharacterMaster::Instance().TotalExpOfLevel(*unit, level, promotion_num) : 0;
}

int64_t CharacterDataCalcurator::GetCharacterMaxLvTotalExp(UnitKey unit_id, int promotion_num) {
  const CharacterData* unit = FindUnit(unit_id);
  // The level cap belongs to the rank, so the total is that of the given promotion, not of the
  // unit's last one.
  return unit ? CharacterMaster::Instance().TotalExpOfLevel(*unit, unit->GetMaxLevel(promotion_num), promotion_num) : 0;
}

// The offset counts levels, not experience: at level 12 with offset_lv 1 the HP of level 13 is
// asked for. The sum is not clamped here before it is passed on.
int CharacterDataCalcurator::GetCharacterHp(UnitKey unit_id, int64_t character_exp, int promotion_num, int offset_lv) {
  return GetCharacterHPwithLevel(unit_id, GetCharacterLv(unit_id, character_exp, promotion_num) + offset_lv,
                                 promotion_num);
}

int CharacterDataCalcurator::GetCharacterAttack(UnitKey unit_id, int64_t character_exp, int promotion_num,
                                                int offset_lv) {
  return GetCharacterAttackwithLevel(unit_id, GetCharacterLv(unit_id, character_exp, promotion_num) + offset_lv,
                                     promotion_num);
}

int CharacterDataCalcurator::GetCharacterDefense(UnitKey unit_id, int64_t character_exp, int promotion_num,
                                                 int offset_lv) {
  return GetCharacterDefensewithLevel(unit_id, GetCharacterLv(unit_id, character_exp, promotion_num) + offset_lv,
                                      promotion_num);
}

int CharacterDataCalcurator::GetCharacterHPwithLevel(UnitKey unit_id, int level, int promotion_num,
                                                     int /*limit_break_num*/) {
  // Minimum getter first, then maximum. Both have the same type, so the compiler would accept them
  // swapped.
  return Stat(unit_id, level, promotion_num, &CharacterData::GetHpMin, &CharacterData::GetHpMax);
}

int CharacterDataCalcurator::GetCharacterAttackwithLevel(UnitKey unit_id, int level, int promotion_num,
                                                         int /*limit_break_num*/) {
  return Stat(unit_id, level, promotion_num, &CharacterData::GetAtkMin, &CharacterData::GetAtkMax);
}

int CharacterDataCalcurator::GetCharacterDefensewithLevel(UnitKey unit_id, int level, int promotion_num,
                                                          int /*limit_break_num*/) {
  return Stat(unit_id, level, promotion_num, &CharacterData::GetDefMin, &CharacterData::GetDefMax);
}

}  // namespace hexwatch
