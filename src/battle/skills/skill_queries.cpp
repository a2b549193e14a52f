/*
 * Merges the registered records into one answer whenever a unit or an enemy asks, and keeps no
 * result between calls. A unit's queries pick records by owner, type, counter or covered cell and
 * fold them together with factorAdd; an enemy's take only areas and give back one number. Covers
 * tests the areas, and its empty answer means that the range is no set of cells:
 * GetBuffedBattleParams then turns to Skill, while an enemy's query counts a miss.
 */
#include "battle/services.h"
#include "battle/skills/skill.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {
namespace {

constexpr float kStrongestSlow = 0.99f;
constexpr int kBehind = 3;

// Merging simply adds these. factorSpeed is left out because it multiplies. A field missing here
// keeps the first record's value in GetBuffedBattleParams, whatever later records hold.
constexpr float BattleParams::*kAddedFields[] = {
    &BattleParams::factorAttack,    &BattleParams::factorDefense,   &BattleParams::factorMagic,
    &BattleParams::factorHP,        &BattleParams::factorHeal,      &BattleParams::directAttack,
    &BattleParams::directDefense,   &BattleParams::directSpeed,     &BattleParams::directMagic,
    &BattleParams::directHP,        &BattleParams::parryAttack,     &BattleParams::parryMagic,
    &BattleParams::enemyAttack,     &BattleParams::enemyDefense,    &BattleParams::enemyMagic,
    &BattleParams::enemySpeed,      &BattleParams::enemyBlkAttack,  &BattleParams::enemyBlkDefense,
    &BattleParams::enemyBlkMagic,   &BattleParams::enemyMoveSpeed,  &BattleParams::factorDamage,
    &BattleParams::factorBlkDamage, &BattleParams::factorMgkDamage, &BattleParams::factorBMkDamage,
    &BattleParams::modSp,
};

// Goes by the order of RangeType: whatever comes after Me counts as an area.
bool IsArea(const BattleParams& record) { return record.rangeType > RangeType::Me; }

// Besides the range of added types, these skills' records buff their owner.
constexpr SkillID kOwnBuffSkills[] = {SkillID::dward_502090, SkillID::dyne_qv_603300};

// A record of one of these types, without an area, buffs its owner.
bool IsOwnBuffType(SkillID type) {
  return (type >= SkillID::AddRange_Start && type <= SkillID::AddRange_End) || Listed(kOwnBuffSkills, type);
}

// The type of the record that buffs every unit of a class.
std::optional<SkillID> ClassTraitType(UNIT_CLASS unit_class) {
  switch (unit_class) {
    case UNIT_CLASS::VANGUARD:
      return SkillID::factoradd_vanguard_401;
    case UNIT_CLASS::FIGHTER:
      return SkillID::saturn_604190;
    case UNIT_CLASS::GUARD:
      return SkillID::factoradd_guard_902;
    case UNIT_CLASS::CASTER:
      return SkillID::nitro_summer_502590;
    default:
      return std::nullopt;
  }
}

// Nothing for a range type that is not a set of cells.
std::optional<bool> Covers(const BattleParams& record, Cell cell) {
  const UnitEntity* owner = record.u;
  switch (record.rangeType) {
    case RangeType::TargetRange:
      return owner && owner->IsInTargetRange(cell);
    case RangeType::Around6Hex:
      return owner && ContainsCell(owner->pHex6WithoutMe(), cell);
    case RangeType::Around6HexCenter:
      return owner && ContainsCell(owner->pHex6WithMe(), cell);
    case RangeType::Around18Hex:
      return owner && ContainsCell(owner->pHex18WithMe(), cell);
    case RangeType::Around18HexNoCenter:
      return owner && ContainsCell(owner->pHex18WithoutMe(), cell);
    case RangeType::Backward:
      return owner && (cell == owner->ColRow() || cell == owner->GetDirectionHex(kBehind));
    // Needs no owner here, but IsColrowInRange asks for one, so an ownerless record of this range
    // reaches units and not enemies.
    case RangeType::Always:
      return true;
    default:
      return std::nullopt;
  }
}

// The enemy's cell is found once for all the records that a query walks.
class EnemyCell {
 public:
  explicit EnemyCell(const EnemyEntity& enemy) : enemy_(enemy) {}

  bool IsCoveredBy(const BattleParams& record) {
    if (!IsArea(record)) return false;
    if (!cell_) cell_ = HexUtility::Pos2ColRow(enemy_.GetCenterPosition());
    return SkillManager::IsColrowInRange(record, *cell_);
  }

 private:
  const EnemyEntity& enemy_;
  std::optional<Cell> cell_;
};

}  // namespace

// Adding factorAttack 0.3 to 0.2 gives 0.5, while factorSpeed 0.5 on 0.8 gives 0.4. A factorSpeed
// of 0 is logged and taken as 1, since multiplying by it would wipe out the other factor.
void SkillManager::factorAdd(BattleParams& bpDst, const BattleParams& bpSrc) {
  for (const auto field : kAddedFields) bpDst.*field += bpSrc.*field;
  if (bpDst.factorSpeed == 0 || bpSrc.factorSpeed == 0) {
    LOG_ERROR("DST ID= {} SP= {} :SRC ID={} SP={}", ToString(bpDst.id), bpDst.factorSpeed, ToString(bpSrc.id),
              bpSrc.factorSpeed);
  }
  const auto or_unchanged = [](float factor) { return factor == 0 ? 1 : factor; };
  bpDst.factorSpeed = or_unchanged(bpSrc.factorSpeed) * or_unchanged(bpDst.factorSpeed);
}

bool SkillManager::IsColrowInRange(const BattleParams& bp, Cell colrow) {
  return bp.u && Covers(bp, colrow).value_or(false);
}

// Merges the unit's own buffs, then the areas over its cell, then its class trait. The two loops
// split the records by IsArea, so that neither takes one that the other has merged.
BattleParams SkillManager::GetBuffedBattleParams(UnitEntity& ue) {
  // The first record lends the answer its other fields.
  std::optional<BattleParams> merged;
  const auto merge = [&](const BattleParams& record) {
    if (merged) return factorAdd(*merged, record);
    merged = record.FreshCopy();
  };
  for (const auto& record : mListRegistedBattleParams) {
    if (!IsArea(*record) && IsOwnBuffType(record->skillType) && record->u == &ue) merge(*record);
  }
  for (const auto& record : mListRegistedBattleParams) {
    if (!IsArea(*record)) continue;
    const std::optional<bool> covered = Covers(*record, ue.ColRow());
    // The loop walks the live list, so this call must not add or remove records.
    if (!covered) Skill::WhenGetBuffedBattleParams(*record, ue);
    if (covered == true) merge(*record);
  }

  BattleParams answer = merged.value_or(BattleParams());
  if (const std::optional<SkillID> type = ClassTraitType(ue.UnitClass())) {
    // The first record of the type counts, whoever owns it; further ones add nothing.
    const auto trait = std::ranges::find(mListRegistedBattleParams, *type, &BattleParams::skillType);
    if (trait != mListRegistedBattleParams.end()) factorAdd(answer, **trait);
  }
  return answer;
}

// Asking uses nothing up. Bonuses build up over the records, but id, types, cost and times are
// overwritten each time and end as the last record's: factorAttack 0.2 and then 0.3 give 0.5 under
// the second id.
BattleParams SkillManager::GetCounteredBattleParams(UnitEntity& ue) {
  BattleParams answer;
  for (const auto& record : mListRegistedBattleParams) {
    if (record->counter <= 0 || record->u != &ue) continue;
    LOG_INFO("skl: ue={} {}", ToString(ue.UnitId()), ToString(record->id));
    answer.u = &ue;
    answer.id = record->id;
    answer.skillType = record->skillType;
    answer.rangeType = record->rangeType;
    answer.givenCost = record->givenCost;
    for (const auto field :
         {&BattleParams::coolTime, &BattleParams::time, &BattleParams::sp0, &BattleParams::sp1, &BattleParams::sp2}) {
      answer.*field = *record.*field;
    }
    factorAdd(answer, *record);
  }
  return answer;
}

float SkillManager::GetDbfEnemySlow(const EnemyEntity& ee) const {
  float strongest = 0;
  EnemyCell cell(ee);
  for (const auto& record : mListRegistedBattleParams) {
    // Slows do not add up: 0.3 and 0.5 give 0.5. Comparing first saves the cell test for a record
    // that could not raise the result.
    if (record->enemyMoveSpeed > strongest && cell.IsCoveredBy(*record)) strongest = record->enemyMoveSpeed;
  }
  return std::min(strongest, kStrongestSlow);
}

float SkillManager::GetEnemyDamageRate(const EnemyEntity& ee) const {
  float extra = 0;
  EnemyCell cell(ee);
  for (const auto& record : mListRegistedBattleParams) {
    // Asked for every record, even one whose area the enemy is outside.
    const float bonus = Skill::WhenGetEnemyDamageRate(*record, ee);
    if (bonus != 0 && cell.IsCoveredBy(*record)) extra += bonus;
  }
  // Negative bonuses lower the sum, but never the answer below 1: 0.2 and 0.3 give 1.5, while 0.2
  // and -0.5 give 1.
  if (extra <= 0) return 1;
  LOG_INFO("skl: ダメージ直接補正:{}", extra);
  return 1 + extra;
}

}  // namespace hexwatch
