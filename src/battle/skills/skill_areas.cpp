/*
 * Finds the units or enemies in a set of cells, or on the whole field, and applies a gift, heal,
 * hit or ailment to those found. Targets are looked up anew at each call, and nothing is kept here
 * between calls. Gifts go through Skills() and become records there, while heals, damage and slows
 * are handed straight to the entities. Blast serves bombs and stuns with a limited area, and marks
 * their cells even when no enemy stands there.
 */
#include "battle/skills/skill_areas.h"

#include "battle/flow/battle_game_manager.h"
#include "battle/services.h"
#include "battle/units/battle_unit_data.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {
namespace {

using namespace battle_services;

constexpr float kLeastSlashShare = 0.05f;
// The factors of Balt's bomb when his skill does not give them.
constexpr float kBaltCentre = 2.5f;
constexpr float kBaltSides = 1.5f;

void GiveSkill(const UnitList& units, SkillID skill, int level, const UnitEntity* left_out) {
  for (UnitEntity* unit : units) {
    if (unit != left_out) Skills().AddSkill2Person(*unit, skill, level);
  }
}

// Gifts that do not stack.
constexpr SkillID kGiftsGivenOnce[] = {SkillID::pino_60129};

// A record of the same skill and level stops the gift for the whole area, whoever owns that
// record, because the search does not look at owners.
bool IsGivenAlready(SkillID skill, int level) {
  return Listed(kGiftsGivenOnce, skill) && Skills().GetBattleParamsBySkillID(skill, level);
}

// Shows the effect on every cell, and answers the enemies there.
EnemyList Blast(CellSpan cells, VFXOBJS vfx) {
  for (const Cell cell : cells) VFXManager::SetVFX(HexUtility::ColRow2Pos(cell), vfx);
  return Enemies().GetAllEnemies(cells);
}

void ShowSlowed(const EnemyEntity& enemy) { VFXManager::SetVFX(enemy.GetCenterPosition(), VFXOBJS::VDBF_BLUE); }

}  // namespace

float BaseAttack(const UnitEntity& unit) {
  const UnitParameters* sortie = BattleUnitData::instance()->Unit(unit.UnitId());
  // A unit with no entry in the battle's unit data counts as having attack 0.
  return sortie ? BattleGameManager::ExPlAttack() * static_cast<float>(sortie->Attack) : 0;
}

void addSkill2Area(CellSpan range, SkillID skillID, int skillLevel, const UnitEntity* ue) {
  LOG_INFO("skl: addSkill2Area : {} : {} : {}", ToString(skillID), skillLevel, range.size());
  if (!IsGivenAlready(skillID, skillLevel)) GiveSkill(Units().GetAllUnitsInRange(range), skillID, skillLevel, ue);
}

void addSkill2All(SkillID skillID, int skillLevel, const UnitEntity* ue) {
  if (!IsGivenAlready(skillID, skillLevel)) GiveSkill(Units().GetAllUnits(), skillID, skillLevel, ue);
}

void SkillHealArea(CellSpan range, float healPower, const UnitEntity* ue) {
  // Each receiver runs the heal on itself, so the call does not tell who the healer was.
  for (UnitEntity* unit : Units().GetAllUnitsInRangeExcludeMe(ue, range)) unit->HealExec(*unit, healPower, true, false);
}

void SkillHealEveryone(float healPower, const UnitEntity* ue, UNIT_CLASS unitClass) {
  for (UnitEntity* unit : Units().GetAllUnits()) {
    if (unit != ue && (unitClass == UNIT_CLASS::none || unit->UnitClass() == unitClass))
      unit->HealExec(*unit, healPower, true, false);
  }
}

void SkillBombArea(const UnitEntity& owner, Cell colrow, BombArea areaType, float damage, VFXOBJS vfx,
                   TrapObject::Types ttype) {
  // The limited areas show `vfx` on their cells; for the whole field nothing is shown here, and
  // BombField shows an effect of its own.
  const EnemyList victims = areaType == BombArea::all
                                ? Enemies().GetAllEnemies()
                                : Blast(areaType == BombArea::h6 ? HexUtility::GetRangeHex6(colrow, true)
                                                                 : HexUtility::GetRangeHex18(colrow, true),
                                        vfx);
  // Leaving here also keeps the division by the number of victims from meeting zero.
  if (victims.empty()) return;
  LOG_INFO("skl: BOMB:見つけた敵の数={}", victims.size());
  // An h6 bomb of 300 with 3 victims deals 100 to each.
  float at_centre = areaType == BombArea::h6 ? damage / static_cast<float>(victims.size()) : damage;
  float at_sides = at_centre;
  if (ttype == TrapObject::Types::Bomb_Balt) {
    // Balt's factors apply to the full damage and replace the shared value: without a selected
    // skill, 100 gives 250 at the centre and 150 around it, however many are hit.
    const bool has_row = owner.SelectedSkill() != SkillID::None;
    at_centre = damage * (has_row ? owner.SkillRow().sp0 : kBaltCentre);
    at_sides = damage * (has_row ? owner.SkillRow().sp1 : kBaltSides);
    LOG_INFO(" : バルト爆弾 {} : {}", at_centre / damage, at_sides / damage);
  }
  for (EnemyEntity* enemy : victims) enemy->ApplyDamage(enemy->ColRow() == colrow ? at_centre : at_sides);
}

void SkillStunArea(Cell colrow, StunArea areaType, float stuntime) {
  const EnemyList victims = areaType == StunArea::Field
                                ? Enemies().GetAllEnemies()
                                : Blast(areaType == StunArea::Ring6 ? HexUtility::GetRangeHex6(colrow, false)
                                                                    : HexUtility::GetRangeHex18(colrow, true),
                                        VFXOBJS::VFX_SARU_NC);
  for (EnemyEntity* enemy : victims) enemy->dbfStun(stuntime);
  if (!victims.empty()) LOG_INFO("skl: Stun: {} : {}", victims.size(), stuntime);
}

void SkillSlashHitRange(CellSpan range, float atkPower, VFXOBJS vfx) {
  for (EnemyEntity* enemy : Enemies().GetAllEnemies(range)) {
    enemy->PutIsolateVfx(vfx);
    // Defence can take off at most 95%: an attack of 100 against defence 98 deals 5, not 2.
    enemy->ApplyDamage(std::max(atkPower - enemy->GetEnemyPyDefense(), atkPower * kLeastSlashShare));
  }
}

void SkillDbfSlipDamageRange(CellSpan range, float slipdamage) {
  for (EnemyEntity* enemy : Enemies().GetAllEnemies(range)) enemy->ApplyPercentDamage(slipdamage);
}

void SkillDbfAttackMoveSlowRange(CellSpan range, float atkSpeed, float moveSpeed, float time) {
  for (EnemyEntity* enemy : Enemies().GetAllEnemies(range)) {
    enemy->dbfCastMoveSlow(moveSpeed, time);
    enemy->dbfCastAttackSlow(atkSpeed, time);
    ShowSlowed(*enemy);
  }
}

void SkillDbfMoveSlowRange(CellSpan range, float moveSpeed, float time) {
  // Goes through the joint function with an attack slow of 0, so the enemies get the same blue
  // mark.
  SkillDbfAttackMoveSlowRange(range, 0, moveSpeed, time);
}

void SkillDbfAttackSlowRange(std::optional<CellSpan> range, float atkSpeed, float time) {
  // An empty span is still a range, and does not mean the whole field as nullopt does.
  for (EnemyEntity* enemy : range ? Enemies().GetAllEnemies(*range) : Enemies().GetAllEnemies()) {
    enemy->dbfCastAttackSlow(atkSpeed, time);
    ShowSlowed(*enemy);
  }
}

}  // namespace hexwatch
