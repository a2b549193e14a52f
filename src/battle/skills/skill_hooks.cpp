#include "battle/services.h"
#include "battle/skills/skill.h"

namespace hexwatch {
namespace {

using namespace battle_services;

// Baran and Karetovi finish off enemies below this share of their HP.
constexpr float kWoundedEnemy = 0.4f;

// Units whose skill starts a volley of blood anew.
constexpr UnitID kStartBloodVolley[] = {UnitID::jalam};

// Equus's gift to each unit deployed after him, but not to himself, heals him too.
void GiftToNewcomer(const BattleParams& bp, UnitEntity& ue) {
  if (ue.UnitId() == UnitID::equus) return;
  LOG_INFO("skl: エクウス素質処理");
  UnitEntity& equus = *bp.u;
  Skills().AddNewBuff(ue, bp.givenSkill, equus.SkillLevel());
  ue.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
  equus.HealExec(equus, equus.MaxHP() * bp.factorHeal);
}

// By the type of a record, when a unit is deployed.
constexpr Rule<SkillID, void(const BattleParams&, UnitEntity& deployed)> kOnDeployed[] = {
    {SkillID::equus_60151, GiftToNewcomer}};

int ShortenTheWait(const BattleParams& bp) {
  LOG_INFO("skl: エクウス タイマースペシャル{}", ToInt(bp.generalTimer));
  return ToInt(bp.generalTimer);
}

// By the id of a record, the seconds it cuts from a retreating unit's wait.
constexpr Rule<SkillID, int(const BattleParams&)> kOnRetreat[] = {{SkillID::equus_60150, ShortenTheWait}};

// Records that finish off wounded enemies.
constexpr SkillID kFinishers[] = {SkillID::baran_30051, SkillID::karetovi_40020, SkillID::karetovi_40021};

// Hulk heals himself for each attack.
void HealSelf(const BattleParams& bp, UnitEntity& ue) {
  LOG_INFO("skl: ハルク heal");
  ue.HealExec(ue, ue.MaxHP() * bp.factorHeal);
}

// Edgar heals his nearest ally and passes a buff on to him.
void HealNearestAlly(const BattleParams& bp, UnitEntity& ue) {
  LOG_INFO("skl: エドガー");
  const UnitList allies = Units().GetAllUnitsInRangeExcludeMe(&ue, ue.pHex18WithoutMe());
  if (allies.empty()) return;
  ue.HealExec(*allies.front(), ue.PrmAttack() * bp.factorHeal);
  Skills().AddNewBuff(*allies.front(), SkillID::edgar_1761, ue.SkillLevel());
}

// By the id of the merged counted records, before the unit attacks or heals with them.
constexpr Rule<SkillID, void(const BattleParams&, UnitEntity&)> kOnCountered[] = {
    {SkillID::hulk_1038, HealSelf}, {SkillID::edgar_1760, HealNearestAlly}};

// Thomas lends a share of his attack and defence to the other units in his range.
void LendThomasStrength(const BattleParams& bp, UnitEntity& ue) {
  const UnitEntity* thomas = bp.u;
  if (!thomas || ue.UnitId() == UnitID::thomas || !thomas->IsInTargetRange(ue.ColRow())) return;
  // The buffed query runs for every unit in every frame, so this lends its strength unlogged.
  ue.SetModData(thomas->PrmAttack() * bp.factorAttack, thomas->PrmDefense() * bp.factorDefense);
}

// By the range type of an area record that no area knows, for each unit it may reach. Thomas's record carries its
// skill's id as its range type.
constexpr Rule<RangeType, void(const BattleParams&, UnitEntity&)> kOnBuffedArea[] = {
    {static_cast<RangeType>(SkillID::thomas_60060), LendThomasStrength}};

}  // namespace

void Skill::ResetSkill(UnitEntity& ue) {
  if (!Listed(kStartBloodVolley, ue.UnitId())) return;
  LOG_INFO("skl: Reset{} : {}", ToString(ue.UnitId()), ue.name());
  P6004.Init();
}

void Skill::WhenUnitDeployed(const BattleParams& bp, UnitEntity& ue) { ApplyRule(kOnDeployed, bp.skillType, bp, ue); }

int Skill::WhenUnitRetreated(const BattleParams& bp) {
  auto* shorten = FindRule(kOnRetreat, bp.id);
  return shorten ? shorten(bp) : 0;
}

float Skill::WhenGetEnemyDamageRate(const BattleParams& bp, const EnemyEntity& ee) {
  return Listed(kFinishers, bp.id) && ee.getHPPercent() < kWoundedEnemy ? bp.factorDamage : 0;
}

void Skill::WhenGetBuffedBattleParams(const BattleParams& bp, UnitEntity& ue) {
  ApplyRule(kOnBuffedArea, bp.rangeType, bp, ue);
}

void Skill::WhenGetCounteredBattleParams(const BattleParams& bp, UnitEntity& ue) {
  ApplyRule(kOnCountered, bp.id, bp, ue);
}

}  // namespace hexwatch
