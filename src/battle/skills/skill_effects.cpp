// What each skill type does when its record runs: once a second, and once more as its time runs out.

#include "battle/services.h"
#include "battle/skills/skill.h"
#include "battle/skills/skill_areas.h"

namespace hexwatch {
namespace {

using namespace battle_services;
using enum VFXOBJS;

// An aura's slow is renewed every second, and lingers a little.
constexpr float kAuraSlowSeconds = 2;
constexpr float kAuraScale = 1.5f;
constexpr float kCataclysmScale = 4;
constexpr int kCostPerUnit = 2;
constexpr int kEndlessBlock = 9999;

// One run of a record.
struct Run {
  // Effects may write to the record, and the change lasts for its later runs; LetGuardFade and
  // BuffInCompany rely on this. Registration made a fresh copy, so the skill table keeps its
  // values.
  BattleParams& record;
  UnitEntity& owner;
  float attack;  // the owner's, as the run began

  // For what should not happen every second: whether the time left is 1 above a multiple of `period`.
  bool OnBeat(int period) const { return ToInt(record.time) % period == 1; }
  void Show(VFXOBJS vfx, float scale = 0) const { VFXManager::SetVFXbyEntityBase(owner, vfx, true, scale); }
};

// Adds 1 to an amount under 1 instead of lifting it to 1: 0.4 becomes 1.4, 0 becomes 1, and 1
// stays 1. So a weak owner still heals a little.
float AtLeastOne(float amount) { return amount < 1 ? amount + 1 : amount; }
// Some records carry a skill's id in a float field such as sp1; this turns it back into an id.
SkillID AsSkill(float stored) { return static_cast<SkillID>(ToInt(stored)); }

// --- Healing ---

void HealByMaxHP(Run& run) { run.owner.HealExec(run.owner, run.owner.MaxHP() * run.record.recoverHP); }

void HealDuringSkill(Run& run) {
  if (run.owner.pSkillActiveNow()) HealByMaxHP(run);
}

void HealByAttack(Run& run) { run.owner.HealExec(run.owner, run.attack * run.record.factorHeal); }
void HealOthersGently(Run& run) { SkillHealEveryone(AtLeastOne(run.attack * run.record.factorHeal), &run.owner); }
void HealOthersByAttack(Run& run) { SkillHealEveryone(run.attack, &run.owner); }
void HealVanguards(Run& run) { SkillHealEveryone(run.record.directHP, nullptr, UNIT_CLASS::VANGUARD); }

void HealingNova(Run& run, float amount) {
  if (run.OnBeat(2)) run.Show(VFX_28_HealNova);
  SkillHealArea(run.owner.pHex18WithoutMe(), amount, &run.owner);
}

void HealingNovaByAttack(Run& run) { HealingNova(run, run.attack * run.record.factorHeal); }
void HealingNovaByMaxHP(Run& run) { HealingNova(run, run.owner.MaxHP() * run.record.recoverHP); }
void HealAround(Run& run) {
  const float amount = AtLeastOne(BaseAttack(run.owner) * run.record.factorHeal);
  LOG_INFO("skl: ハリマオ回復 : {}", amount);
  SkillHealArea(run.owner.pHex18WithMe(), amount, nullptr);
}
void HealRange(Run& run) {
  // recoverHP is a factor on the base attack here, whereas HealByMaxHP applies it to maximum HP
  // and Resupply takes it as plain HP.
  SkillHealArea(run.owner.pTargetRange(), BaseAttack(run.owner) * run.record.recoverHP, &run.owner);
}

// --- SP and deployment points ---

void Resupply(Run& run) {
  const BattleParams& record = run.record;
  LOG_INFO("skl: HealType: {} : {} : {}", record.spBonus, record.givenCost, record.recoverHP);
  run.owner.AddSp(record.spBonus);
  const bool by_head_count = record.givenCost == -1;
  // A givenCost of -1 asks for 2 points per live unit, with sp2 as the ceiling: if sp2 is 10, 4
  // units give 8, while 7 units would make 14 and give 10. Other values are added as they are.
  const int cost = by_head_count ? std::min(kCostPerUnit * Units().LiveUnitNum(), ToInt(record.sp2)) : record.givenCost;
  if (by_head_count) LOG_INFO("skl: エクウス専用 Cost回復 {}", cost);
  Cost().AddCost(cost);
  if (record.recoverHP > 0) run.owner.HealExec(run.owner, record.recoverHP);
}

void GainSp(Run& run) { run.owner.AddSpPercent(run.record.sp0); }

void TrickleCost(Run& run) {
  // A record that starts with 10 seconds pays when the whole seconds left are 9, 7, 5, 3 and 1,
  // thus in one run out of two.
  if (run.OnBeat(2)) Cost().AddCost(1);
}

// --- Gifts to other units ---

void GiveToNeighbours(Run& run) {
  // The cells include the owner's and null leaves out nobody, so the owner gets the gift too.
  addSkill2Area(run.owner.pHex6WithMe(), run.record.givenSkill, run.record.level, nullptr);
}
void GiveToEveryone(Run& run) { addSkill2All(run.record.givenSkill, run.record.level, nullptr); }

void GiveToPredecessor(Run& run) {
  UnitEntity* before = Units().GetBeforeUnit(run.owner);
  LOG_INFO("skl: 直前配置: {}", before ? before->name() : "none");
  if (!before) return;
  Skills().AddNewBuff(*before, run.record.givenSkill, run.owner.SkillLevel());
  before->AddUnitVFX(VFX_SKILLKEEP);
}

void WardRange(Run& run) {
  for (UnitEntity* unit : Units().GetAllUnitsInRange(run.owner.pTargetRange()))
    unit->SetStatusRegist(run.record.sp0, run.record.generalTimer);
}

void ExcuseDeaths(Run& run) {
  for (UnitEntity* unit : Units().GetAllUnitsInRange(run.owner.pTargetRange())) {
    if (unit->NoCountUnit()) continue;
    LOG_ERROR(" : NoDeadChar {}", unit->name());
    unit->SetNoCountUnit(true);
  }
}

void CleanseEveryone(Run&) {
  for (UnitEntity* unit : Units().GetAllUnits()) {
    unit->ClearAllBadStatus(kCleanseProtection);
    unit->PutIsolateVfx(VFX_42_FeatherExplosion);
  }
}

// --- The owner's own numbers ---

void BlockOneMore(Run& run) { run.owner.KeepBlockAdd(1); }
void BlockMore(Run& run) { run.owner.KeepBlockAdd(ToInt(run.record.sp0)); }
void BlockEveryone(Run& run) { run.owner.KeepBlockAdd(kEndlessBlock); }
// When the record's time runs out, kResets in skill_manager.cpp undoes this and the block changes
// above. It goes by the record's id, so a new record that uses these effects needs an entry there.
void GrantHP(Run& run) { run.owner.SetTimerHP(run.record.directHP); }
// The loss adds up over the runs: a factorDefense of 1.0 with sp1 0.1 stands at 0.7 after 3 runs.
void LetGuardFade(Run& run) { run.record.factorDefense -= run.record.sp1; }
void Bleed(Run& run) {
  LOG_INFO("{} オートダメージ {}", run.owner.name(), run.record.factorHP);
  run.owner.ApplyPercentDamage(run.record.factorHP);
}

// Neighbours who lend the larger share of the owner's attack.
constexpr UnitID kStrongNeighbours[] = {UnitID::kafka};

// sp0 is the owner's own share, and each neighbour adds sp1 or sp2 of the owner's attack, not of
// his own. With attack 100 and shares 0.1, 0.3 and 0.2, kafka and one other neighbour make 10 + 30
// + 20 = 60.
void DrawStrengthFromNeighbours(Run& run) {
  const float attack = run.owner.PrmAttack();
  int bonus = ToInt(run.record.sp0 * attack);
  for (const UnitEntity* unit : Units().GetAllUnitsInRangeExcludeMe(&run.owner, run.owner.pHex6WithoutMe())) {
    bonus += ToInt((Listed(kStrongNeighbours, unit->UnitId()) ? run.record.sp1 : run.record.sp2) * attack);
  }
  run.owner.SetModData(static_cast<float>(bonus), 0);
}

// Two other records, one for the owner and one for his neighbours, are strong while he is hurt or raging.
void SwitchGuard(Run& run) {
  // sp1 and sp2 name the two records by skill id. The search takes the first match, whoever owns
  // it, and gives null when no such record is registered, so the pointers are tested before use.
  BattleParams* own = Skills().GetBattleParamsBySkillID(AsSkill(run.record.sp1), kTraitLevel);
  BattleParams* shared = Skills().GetBattleParamsBySkillID(AsSkill(run.record.sp2), kTraitLevel);
  // sp0 is a share of HP: at 0.5, an owner with 0.4 of his HP is roused even without his skill,
  // and one with 0.8 needs the skill to be active.
  const bool roused = run.owner.getHPPercent() < run.record.sp0 || run.owner.pSkillActiveNow();
  if (own) own->factorDefense = roused ? own->sp0 : own->sp1;
  if (shared && roused) shared->factorDefense = shared->sp0;
  if (shared && !roused && own) shared->factorDefense = own->sp1;
}

// --- Damage ---

void BombAround(Run& run) {
  SkillBombArea(run.owner, run.owner.ColRow(), BombArea::h18, BaseAttack(run.owner) * run.record.factorAttack);
}

void BombField(Run& run) {
  // SkillBombArea shows nothing for BombArea::all, so the one large effect is shown here.
  VFXManager::SetVFX(run.owner.GetCenterPosition(), VFX_32_NovaFireRed, false, kCataclysmScale);
  SkillBombArea(run.owner, run.owner.ColRow(), BombArea::all, run.attack * run.record.sp0);
}

void SpinSword(Run& run) {
  run.Show(VFX_SwordSpinRed);
  SkillSlashHitRange(run.owner.pHex18WithMe(), run.owner.PrmAttack() * run.record.factorAttack, VHIT_ENEMY);
}

void WearDownRange(Run& run) { SkillDbfSlipDamageRange(run.owner.pTargetRange(), run.record.sp0); }
// The state of this and of the volley lies in the Skill instance, not in the record: ZahaMulti
// reads the count from there, and Skill::ResetSkill starts the volley anew.
void TakeSacrifice(Run& run) { Skill::instance()->P6002.Update(run.owner); }
void FireVolley(Run& run) { Skill::instance()->P6004.Update(run.owner, run.record.directAttack); }

// --- Hindering enemies ---

void SlowArea(Run& run, CellSpan area) {
  SkillDbfAttackMoveSlowRange(area, run.record.enemySpeed, run.record.enemyMoveSpeed, kAuraSlowSeconds);
}

void SlowFar(Run& run) {
  if (run.OnBeat(3)) run.Show(VFX_39_NovaLightningPurple);
  SlowArea(run, run.owner.pHex18WithMe());
}

void SlowNear(Run& run) {
  if (run.OnBeat(2)) run.Show(VFX_35_NovaBlue, kAuraScale);
  SlowArea(run, run.owner.pHex6WithoutMe());
}

void SlowRange(Run& run) {
  if (run.OnBeat(2)) run.Show(VFX_35_NovaBlue, kAuraScale);
  SlowArea(run, run.owner.pTargetRange());
}

void SlowAllAttacks(Run& run) { SkillDbfAttackSlowRange(std::nullopt, run.record.enemySpeed, run.record.generalTimer); }

void StunAround(Run& run) {
  run.Show(VFX_37_NovaLightningBlue);
  SkillStunArea(run.owner.ColRow(), StunArea::Disc18, run.record.sp0);
}

void StunField(Run& run) { SkillStunArea(run.owner.ColRow(), StunArea::Field, run.record.sp2); }

void CharmField(Run& run) {
  run.Show(VFX_31_NovaFirePink);
  for (EnemyEntity* enemy : Enemies().GetAllEnemies()) {
    // Each enemy gets a roll of its own, with the record's chance scaled by the enemy's rate: 0.5
    // times 0.4 gives 0.2.
    if (Roll(run.record.sp0 * enemy->pCharmRate())) enemy->dbfCharm(run.record.sp1);
  }
}

// One roll decides what befalls them all.
void PlayTrick(Run& run) {
  enum class Trick { Stun, Slow, Weaken, Count };
  const BattleParams& record = run.record;
  const EnemyList enemies = Enemies().GetAllEnemies(run.owner.pTargetRange());
  if (enemies.empty()) return;
  const auto trick = static_cast<Trick>(Random::Range(0, static_cast<int>(Trick::Count)));
  LOG_INFO(" アニバルーク : {}", static_cast<int>(trick));
  for (EnemyEntity* enemy : enemies) {
    // sp0, sp1 and sp2 are how long the stun, the slow and the weakening last, in that order.
    if (trick == Trick::Stun) {
      enemy->dbfStun(record.sp0);
    } else if (trick == Trick::Slow) {
      enemy->dbfCastAttackSlow(record.enemySpeed, record.sp1);
    } else {
      // Whatever is neither Stun nor Slow ends up here, so a trick added to the enum also needs a
      // branch of its own.
      enemy->dbfCastPDefDown(record.enemyDefense, record.sp2);
      enemy->dbfCastMDefDown(record.enemyMagic, record.sp2);
    }
  }
}

// --- Transformations, and tokens that use themselves up ---

void BeginMorph(Run& run) {
  LOG_INFO("変身するよ:{}", ToString(run.record.skillType));
  Skill::instance()->MORPH.StartMorph(run.owner);
}
void EndMorph(Run& run) { Skill::instance()->MORPH.ReturnNormal(run.owner.UnitId()); }

void BurstAndPay(Run& run) {
  // Without this, a record still running after its owner's death would burst and pay again.
  if (run.owner.IsDead()) return;
  // An h6 bomb splits its damage: attack 300 with sp0 2 makes 600, or 200 for each of 3 victims.
  // The cost is paid even if nobody was hit, and the erasing comes last because the burst needs
  // the owner's cell.
  SkillBombArea(run.owner, run.owner.ColRow(), BombArea::h6, run.attack * run.record.sp0);
  Cost().AddCost(ToInt(run.record.sp1));
  run.owner.CompanionErase();
}

void BurstWithAilment(Run& run) {
  if (run.owner.IsDead()) return;
  for (EnemyEntity* enemy : Enemies().GetAllEnemies(run.owner.pTargetRange())) {
    // sp0 holds a StatAttack as a number, so its value in the record must be that of an
    // enumerator.
    enemy->AttackStatus(static_cast<StatAttack>(ToInt(run.record.sp0)), run.record.sp1);
  }
  run.owner.CompanionErase();
}

// Several types may share one function, as yurt_30091 and jinnosuke_60010 share SlowNear, and then
// differ by the numbers in their records.
constexpr Rule<SkillID, void(Run&)> kEffectsByType[] = {
    {SkillID::heal_2, Resupply},
    {SkillID::heal_percent_11, HealByMaxHP},
    {SkillID::add_sp_percent_12, GainSp},
    {SkillID::add_skill_area_20, GiveToNeighbours},
    {SkillID::add_skill_all_25, GiveToEveryone},
    {SkillID::add_new_buff_30, GiveToPredecessor},
    {SkillID::heal_attack_percent_40, HealByAttack},
    {SkillID::elaine_heal_301, HealOthersGently},
    {SkillID::romanes_heal_302, HealOthersByAttack},
    {SkillID::zacharoff_attack_303, TakeSacrifice},
    {SkillID::ragnar_heal_310, HealVanguards},
    {SkillID::heal_skill_active_601, HealDuringSkill},
    {SkillID::flet_1700, HealingNovaByAttack},
    {SkillID::ragnar_1704, TrickleCost},
    {SkillID::barboros_1750, BombAround},
    {SkillID::smallbarboros_2001, BeginMorph},
    {SkillID::yurt_30090, SlowFar},
    {SkillID::yurt_30091, SlowNear},
    {SkillID::robin_30100, HealingNovaByMaxHP},
    {SkillID::kongoh_30130, StunAround},
    {SkillID::darkalec_40120, SpinSword},
    {SkillID::harimau_50120, HealAround},
    {SkillID::jinnosuke_60010, SlowNear},
    {SkillID::jalam_60040, FireVolley},
    {SkillID::thomas_60061, HealRange},
    {SkillID::rasho_60110, BeginMorph},
    {SkillID::dakkar_60130, SlowFar},
    {SkillID::lisa_401300, SlowAllAttacks},
    {SkillID::lisa_401390, StunField},
    {SkillID::goldov_501990, WearDownRange},
    {SkillID::dward_502090, BlockOneMore},
    {SkillID::karetovi_vl_503090, WardRange},
    {SkillID::hellion_601800, DrawStrengthFromNeighbours},
    {SkillID::rougarouhuman_602000, BeginMorph},
    {SkillID::azmond_602290, CharmField},
    {SkillID::flet_summer_602600, ExcuseDeaths},
    {SkillID::rook_aniv_603100, PlayTrick},
    {SkillID::dyne_qv_603300, LetGuardFade},
    {SkillID::jinnosuke_qv_603400, Bleed},
    {SkillID::rashooni_qv_603500, BlockEveryone},
    {SkillID::rashooni_qv_603590, SwitchGuard},
    {SkillID::nitro_vl_603892, GrantHP},
    {SkillID::nitro_vl_603893, BlockMore},
    {SkillID::yuno_2305_604400, BeginMorph},
    {SkillID::barborosza_700200, BombField},
    {SkillID::barborosza_700290, CleanseEveryone},
    {SkillID::rasho_960110, EndMorph},
    {SkillID::baccaratoken_9502800, BurstAndPay},
    {SkillID::kantoken_9502900, BurstWithAilment},
    {SkillID::kantoken_9502990, SlowRange},
    {SkillID::rougarouhuman_9602010, EndMorph},
    {SkillID::barboroszb_9700290, CleanseEveryone},
};

// --- Rules by id, which run before the type's ---

void KindleField(Run& run) {
  for (EnemyEntity* enemy : Enemies().GetAllEnemies()) {
    if (Roll(enemy->pFlareLen() * run.record.sp0)) enemy->dbfFlare(run.record.sp1);
  }
}

// The record is of a type that buffs its owner only while someone stands next to it.
void BuffInCompany(Run& run) {
  // Neither of the two types has an entry in kEffectsByType, so no other effect follows in this
  // run; the new type matters to those who read the record. It is settled anew at each run, as
  // neighbours come and go.
  const bool alone = Units().GetAllUnitsInRange(run.owner.pHex6WithoutMe()).empty();
  run.record.skillType = alone ? SkillID::snowbananimal_201790 : SkillID::timebuff_199;
}

constexpr Rule<SkillID, void(Run&)> kEffectsById[] = {
    {SkillID::atoms_604090, KindleField},
    {SkillID::snowbananimal_201790, BuffInCompany},
};

// Besides the formation types, records of these types have no effect to run.
constexpr SkillID kNotRunTypes[] = {SkillID::next_attack_3, SkillID::stun_501, SkillID::fu_summer_502200,
                                    SkillID::baron_603600};

}  // namespace

bool Skill::isNotUpdateSkillType(SkillID skillType) {
  return SkillManager::IsFormationType(skillType) || Listed(kNotRunTypes, skillType);
}

// The caller must pass a record that has an owner, as SkillManager::updateMethod does by passing
// over records without one.
void Skill::UpdateSub(BattleParams& bp) {
  UnitEntity& owner = *bp.u;
  // A stun skips the run but not the clock: updateMethod goes on counting down the time, so missed
  // runs are not made up for.
  if (isNotUpdateSkillType(bp.skillType) || owner.IsStunned()) return;
  owner.SetModSpBoost(0);
  // The attack is read once, after the boost is cleared, so both rules work with the same value.
  Run run{bp, owner, owner.GetPmAttack()};
  // The id's rule goes first because it may change the type that the next line looks up.
  ApplyRule(kEffectsById, bp.id, run);
  ApplyRule(kEffectsByType, bp.skillType, run);
  ++bp.mCallCounter;
}

}  // namespace hexwatch
