#include "battle/services.h"
#include "battle/skills/skill.h"

namespace hexwatch {
namespace {

using namespace battle_services;

// Baran and Karetovi finish off enemies below this share of their HP.
constexpr float kWoundedEnemy = 0.4f;

}  // namespace

void Skill::ResetSkill(UnitEntity& ue) {
  if (ue.UnitId() == UnitID::jalam) P6004.Init();
}

void Skill::WhenUnitDeployed(const BattleParams& bp, UnitEntity& ue) {
  if (bp.skillType != SkillID::equus_60151 || ue.UnitId() == UnitID::equus) return;
  UnitEntity& equus = *bp.u;
  Skills().AddNewBuff(ue, bp.givenSkill, equus.SkillLevel());
  ue.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
  equus.HealExec(equus, equus.MaxHP() * bp.factorHeal);
}

int Skill::WhenUnitRetreated(const BattleParams& bp) {
  return bp.id == SkillID::equus_60150 ? ToInt(bp.generalTimer) : 0;
}

float Skill::WhenGetEnemyDamageRate(const BattleParams& bp, const EnemyEntity& ee) {
  const bool finisher =
      bp.id == SkillID::baran_30051 || bp.id == SkillID::karetovi_40020 || bp.id == SkillID::karetovi_40021;
  return finisher && ee.getHPPercent() < kWoundedEnemy ? bp.factorDamage : 0;
}

void Skill::WhenGetBuffedBattleParams(const BattleParams& bp, UnitEntity& ue) {
  const UnitEntity* thomas = bp.u;
  if (bp.rangeType != static_cast<RangeType>(SkillID::thomas_60060) || !thomas) return;
  if (ue.UnitId() == UnitID::thomas || !thomas->IsInTargetRange(ue.ColRow())) return;
  ue.SetModData(thomas->PrmAttack() * bp.factorAttack, thomas->PrmDefense() * bp.factorDefense);
}

void Skill::WhenGetCounteredBattleParams(const BattleParams& bp, UnitEntity& ue) {
  if (bp.id == SkillID::hulk_1038) ue.HealExec(ue, ue.MaxHP() * bp.factorHeal);
  if (bp.id != SkillID::edgar_1760) return;
  const UnitList allies = Units().GetAllUnitsInRangeExcludeMe(&ue, ue.pHex18WithoutMe());
  if (allies.empty()) return;
  ue.HealExec(*allies.front(), ue.PrmAttack() * bp.factorHeal);
  Skills().AddNewBuff(*allies.front(), SkillID::edgar_1761, ue.SkillLevel());
}

}  // namespace hexwatch
