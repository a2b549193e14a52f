// The unit's active skill: gathering SP, activation by hand or by rule, and the end of it. While a skill runs the unit
// gains no SP; it runs for as long as the skill registry holds one of its records.
#include "battle/skills/skill.h"

#include "battle/flow/battle_game_manager.h"
#include "battle/hud/life_skill_bar.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/unit_range_drawer.h"
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

namespace {

constexpr float kSpPerSecond = 1.05f;
// Caps the whole multiplier, including its base of 1: boosts of 9 and 2 would make 12 and count as
// 9.9.
constexpr float kMaxSpBoost = 9.9f;

// The codes of BattleParams::autoActive.
enum class AutoSkill {
  // These numbers are matched against the skill data, so they cannot be renumbered on their own.
  // InvokeAutoSkill answers false for a code that is not listed.
  Always = 1,
  WhenHurt = 10,
  EnemyInRange = 20,
  AllyHurtInRange = 30,
  NeighbourHurt = 40,
  EnemyWithinTwoCells = 50,
  EnemyAdjacent = 60,
  NeighbourBadlyHurt = 5003,
};

// The comparison is strict, so a ratio of 1 means "hurt at all". An empty list answers false.
bool IsAnyoneBelow(const UnitList& units, float hp_ratio) {
  return std::ranges::any_of(units, [=](const UnitEntity* unit) { return unit->getHPPercent() < hp_ratio; });
}

}  // namespace

// Being nested, the rules may touch the unit's private state. ActivateSkill runs the rule for the
// skill's id first and then the start for its type; skillUpdate and EndSkill use the remaining
// tables.
struct UnitEntity::SkillRules {
  static constexpr float kTooHurtToBlock = 0.3f;
  static constexpr float kCharmNovaScale = 1.5f;

  // Reads the range as it is at the moment of the call, so a replaced range counts.
  static UnitList AlliesInRange(const UnitEntity& unit) { return Units().GetAllUnitsInRange(unit.mTargetRange); }

  // Registers the skill's rows and answers the first of the new records, for the rule to edit.
  static BattleParams* Register(UnitEntity& unit) {
    Skills().RegListBattleParams(unit, unit.mSelSkillBpList);
    // The lookup can come back null, so a rule that edits the record tests it first.
    return Skills().GetBattleParamsBySkillID(unit.mSelectedSkill, unit.SkillRow().level);
  }

  // --- What a skill does at once, by its id. ---

  static void CharmWhenRich(UnitEntity& unit, const BattleParams& row) {
    // sp2 is a threshold, not a price: the cost is read and not spent. Below it nobody is charmed,
    // yet the skill still starts by its type and its SP is gone.
    if (static_cast<float>(Cost().GetCost()) < row.sp2) return;
    VFXManager::SetVFXbyEntityBase(unit, VFXOBJS::VFX_31_NovaFirePink, true, kCharmNovaScale);
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.pHex6WithMe())) {
      // sp0 scales the enemy's own rate: 0.5 with an sp0 of 0.6 rolls at 0.3.
      if (!Roll(enemy->pCharmRate() * row.sp0)) continue;
      LOG_WARNING(" チャーム:{}", enemy->name());
      enemy->dbfCharm(row.sp1);
    }
  }

  static void StopBlocking(UnitEntity& unit, const BattleParams&) {
    LOG_INFO("une: ラグナル特殊処理");
    unit.zeroBlockCapacity();
  }

  static void ReplaceRange(UnitEntity& unit, const BattleParams& row) {
    // The overlay is taken away before the range changes, since it was drawn for the old cells.
    if (ColorHexManager* overlays = ColorHexManager::instance()) overlays->RemoveRangeHex();
    // sp0 is the key of the new range, which lets several skills share this rule. The offsets are
    // then laid out from the unit's cell and direction.
    const RangeOffsets offsets = UnitRange::GetRange(ToInt<uint32_t>(row.sp0), 0);
    unit.mTargetRange = UnitRangeDrawer::CreateRange(unit.mColRow, unit.mUnitDirection, offsets);
    unit.range_replaced_ = true;
  }

  static void DevourAlliesSp(UnitEntity& unit, const BattleParams&) {
    float devoured = 0;
    for (UnitEntity* ally : Units().GetAllUnits()) {
      // Each ally's SP is read and set to 0 in one step. The unit itself is left out of the sum:
      // allies with 10 and 25 give 35, and an sp2 of 2 turns that into a directAttack of 70.
      if (ally != &unit) devoured += std::exchange(ally->mSkillSP, 0.0f);
    }
    unit.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
    LOG_INFO("ベルゼブブ skill : sp総和= {}", devoured);
    if (BattleParams* record = Register(unit)) {
      record->directAttack = devoured * record->sp2;
      record->skillType = SkillID::timebuff_199;
    }
  }

  static void CleanseRange(UnitEntity& unit, const BattleParams&) {
    for (UnitEntity* ally : AlliesInRange(unit)) ally->ClearAllBadStatus(kCleanseProtection);
  }

  static void Fortify(UnitEntity& unit, const BattleParams& row) {
    // The factor sits in the shared cost counter, not in this unit, so it needs Unfortify to set
    // it to 1 again.
    Cost().SetCostFactor(row.sp0);
    for (UnitEntity* ally : AlliesInRange(unit)) ally->KeepBlockAdd(ToInt(row.sp1));
  }

  static void ShieldEveryoneNear(UnitEntity& unit, const BattleParams& row) {
    for (UnitEntity* ally : Units().GetAllUnitsInRange(unit.pHex6WithMe())) {
      LOG_WARNING("{} : Aギムノス バリア追加 : {}", ally->name(), row.sp0);
      ally->AddBuffBarrier(row.sp0, false);
    }
    // The barrier goes to everyone near in any case, but the unit's own extra buff needs health of
    // at least sp1: with 0.5, a unit at 0.4 stops here and one at exactly 0.5 goes on.
    if (unit.getHPPercent() < row.sp1) return;
    LOG_WARNING(" Aギムノス {}", ToString(row.givenSkill));
    Skills().AddNewBuff(unit, row.givenSkill, kTraitLevel);
  }

  // When he is hurt, the record is marked so that he strikes everyone he blocks.
  static void MakeLastStand(UnitEntity& unit, const BattleParams&) {
    unit.KeepBlockAdd(1);
    // Registered here because the mark below goes into the live record. That is why this skill is
    // listed in kRegisteredByOwnRule.
    BattleParams* record = Register(unit);
    if (record && unit.getHPPercent() < record->sp0) record->sp2 = 1;
    LOG_WARNING("Aダイン : {}", record ? record->sp2 : 0);
  }

  static void PoisonVolley(UnitEntity& unit, const BattleParams& row) {
    unit.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.mTargetRange)) {
      const ShotEffect poison = unit.GetStandardPoisonEffect(row.generalTimer);
      enemy->AttackStatus(poison.stat, poison.prm);
      // The slow takes the same parameter as the poison, so both follow from generalTimer.
      enemy->dbfCastMoveSlow(row.enemyMoveSpeed, poison.prm);
      unit.doPhysicalAttack(*enemy, unit.getPhysicalDamage(*enemy, unit.GetAttackFactor()), ATTACK_TYPE::RANGED);
    }
  }

  static void IgniteSurroundings(UnitEntity& unit, const BattleParams& row) {
    // This reaches the eighteen cells around the unit and its own, whatever its target range is.
    for (EnemyEntity* enemy : Enemies().GetAllEnemies(unit.pHex18WithMe())) {
      if (Roll(enemy->pFlareLen() * row.sp0)) enemy->dbfFlare(row.sp1);
    }
  }

  using SkillRule = void(UnitEntity&, const BattleParams& row);

  // Keyed by skill id. These rules run before the start by type, which is what allows a rule to
  // register and edit its records itself.
  static constexpr Rule<SkillID, SkillRule> kOnActivate[] = {
      {SkillID::corca_qv_603700, CharmWhenRich},
      {SkillID::ragnar_1704, StopBlocking},
      {SkillID::kazard_401500, ReplaceRange},
      {SkillID::baron_603600, ReplaceRange},
      {SkillID::dion_603900, ReplaceRange},
      {SkillID::atoms_604000, ReplaceRange},
      {SkillID::beelzebub_501700, DevourAlliesSp},
      {SkillID::karetovi_vl_503000, CleanseRange},
      {SkillID::folker_503200, Fortify},
      {SkillID::gymnos_qv_603200, ShieldEveryoneNear},
      {SkillID::dyne_qv_603300, MakeLastStand},
      {SkillID::nitro_vl_603800, PoisonVolley},
      {SkillID::saturn_604100, IgniteSurroundings},
  };

  // --- How its records come into the registry, by its type. ---

  static void RejectUntyped(UnitEntity& unit, const BattleParams&) {
    // Nothing is registered, so for a unit without living companions IsSkillOver finds no record
    // and the skill ends at the next update.
    LOG_INFO("une: Skill Type Error: {}", ToString(unit.mSelectedSkill));
  }

  static void StartQuietly(UnitEntity& unit, const BattleParams&) { Register(unit); }

  static void StartBuff(UnitEntity& unit, const BattleParams&) {
    unit.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
    Register(unit);
  }

  static void StartWithNextAttack(UnitEntity& unit, const BattleParams&) {
    unit.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
    // Only the flag is set; unlike the other starts, this one does not call Register.
    unit.mSkillOnNextAttack = true;
  }

  static void StartMultiAction(UnitEntity& unit, const BattleParams& row) {
    StartWithNextAttack(unit, row);
    unit.setMultiAction(ToInt(row.sp0));
  }

  // Skills whose records their own rules register.
  static constexpr SkillID kRegisteredByOwnRule[] = {SkillID::beelzebub_501700, SkillID::dyne_qv_603300};

  static void StartAnyOther(UnitEntity& unit, const BattleParams&) {
    // Without this return, the records of these skills would be registered a second time. It also
    // leaves in place the effect that the rule has put up.
    if (Listed(kRegisteredByOwnRule, unit.mSelectedSkill)) return;
    // AddUnitVFX keeps an effect that is already there, such as the one from PoisonVolley, so the
    // old one has to go first.
    unit.RemoveUnitVFX();
    unit.AddUnitVFX(VFXOBJS::VFX_SKILLUP);
    LOG_WARNING("une: default ID={} : {}", ToString(unit.SkillRow().id), unit.SkillRow().time);
    Register(unit);
  }

  // Keyed by the row's skillType, not by the skill's id, although some keys look like single
  // skills. Types not listed go to StartAnyOther, and only that checks kRegisteredByOwnRule, so a
  // skill that registers itself must not have a type whose start here calls Register.
  static constexpr Rule<SkillID, SkillRule> kByType[] = {
      {SkillID::None, RejectUntyped},
      {SkillID::selfbuf_1, StartBuff},
      {SkillID::timebuff_199, StartBuff},
      {SkillID::rook_1702, StartBuff},
      {SkillID::jinnosuke_60010, StartBuff},
      {SkillID::heal_2, StartQuietly},
      {SkillID::next_attack_3, StartWithNextAttack},
      {SkillID::baron_603600, StartWithNextAttack},
      {SkillID::next_attackmulti_4, StartMultiAction},
  };

  // --- What its end undoes. Atoms keeps his new range. ---

  static void RestoreRange(UnitEntity& unit) {
    LOG_WARNING(" レンジを戻す: {}", unit.name());
    unit.mTargetRange = unit.mOriginalRange;
    unit.range_replaced_ = false;
  }

  static void Unfortify(UnitEntity& unit) {
    Cost().SetCostFactor(1);
    for (UnitEntity* ally : AlliesInRange(unit)) ally->ResetBlockAdd();
  }

  // Keyed by the selected skill. A rule in kOnActivate that changes lasting state is undone only
  // if its skill also stands here.
  static constexpr Rule<SkillID, void(UnitEntity&)> kOnEnd[] = {
      {SkillID::kazard_401500, RestoreRange},
      {SkillID::baron_603600, RestoreRange},
      {SkillID::dion_603900, RestoreRange},
      {SkillID::folker_503200, Unfortify},
  };

  // --- Traits that act while SP is gathered. ---

  static void SometimesKeepSp(UnitEntity& unit) {
    // sp0 is the chance and sp1 a share of the full store. The result replaces the current SP and
    // is not added to it: a store of 40 with sp1 0.5 leaves 20.
    if (Roll(unit.TraitRow().sp0)) unit.mSkillSP = unit.mSkillSPMax * unit.TraitRow().sp1;
  }

  static void BlockOnlyWhenHealthy(UnitEntity& unit) {
    const bool too_hurt = unit.getHPPercent() < kTooHurtToBlock;
    // The exchange stores the new state and hands back the old, so the block capacity is touched
    // only when the threshold is crossed. Falling from 0.35 to 0.25 zeroes it once, and later
    // frames at 0.25 return here.
    if (too_hurt == std::exchange(unit.mSkill_P553_Active, too_hurt)) return;
    too_hurt ? unit.zeroBlockCapacity() : unit.resetBlockCapacity();
  }

  // By trait: after each gathering of SP, and when the skill ends.
  static constexpr Rule<SkillID, void(UnitEntity&)> kWhileGathering[] = {
      {SkillID::rook_zeroblock_553, BlockOnlyWhenHealthy}};
  static constexpr Rule<SkillID, void(UnitEntity&)> kAtSkillEnd[] = {{SkillID::edgar_adjust_sp_521, SometimesKeepSp}};

  // A summoner's skill lasts while its companions live; for these, with more than one it lasts as long as its record.
  static constexpr UnitID kEndsWithManyCompanions[] = {UnitID::anima};
};

bool UnitEntity::canUseSkill() const {
  // SP equal to the price is enough, and a cooldown that has run to 0 or below no longer counts.
  if (IsSilenced() || mSkillSP < mSkillSPUse || mCoolTimeAfterSkill > 0) return false;
  const auto [limited, remaining] = BattleGameManager::instance()->CanUseLimitedSkill(mUnitID);
  // The remaining count matters only for units whose skill is limited.
  return !limited || remaining >= 1;
}

void UnitEntity::ActivateSkill() {
  if (mSelectedSkill == SkillID::None) {
    LOG_INFO(" NO SKILL {}", name());
    return;
  }
  if (UnitCharDef::IsTrapTypeUnit(mUnitID) || !canUseSkill()) return;
  // A limited use is booked only after all checks have passed, so a refused activation costs
  // nothing.
  BattleGameManager::instance()->UseLimitedSkill(mUnitID);
  LOG_INFO("une: Skill発動: {} : {}", ToString(mUnitID), ToString(mSelectedSkill));
  ++mSkillCounter;
  // Clears the place for the new effect, since AddUnitVFX does nothing while an old one is there.
  RemoveUnitVFX();
  mSkillActiveNow = true;
  Skill::instance()->ResetSkill(*this);
  useSkillSP();

  // The row refers into mSelSkillBpList, so no rule called below may refill that list.
  const BattleParams& row = SkillRow();
  ApplyRule(SkillRules::kOnActivate, mSelectedSkill, *this, row);
  auto* start = FindRule(SkillRules::kByType, row.skillType);
  (start ? start : SkillRules::StartAnyOther)(*this, row);
  if (mAnim->HaveSpecifiedAnimation(AnimAction::SKILL))
    mAnim->SetActionStatusWithFlip(AnimAction::SKILL, mFlipOriginal);
}

bool UnitEntity::InvokeAutoSkill() {
  if (mSelectedSkill == SkillID::None) return false;
  // This only answers whether the condition holds; it neither checks SP nor starts the skill.
  switch (AutoSkill{SkillRow().autoActive}) {
    case AutoSkill::Always:
      return true;
    case AutoSkill::WhenHurt:
      return mCurrentHP < mMaxHP;
    case AutoSkill::EnemyInRange:
      // Asking has a side effect: mEnemyTargets is refilled with all enemies in range, in place of
      // the unit's usual choice.
      targetEnemyInRange();
      return !mEnemyTargets.empty();
    case AutoSkill::AllyHurtInRange:
      return IsAnyoneBelow(Units().GetAllUnitsInRangeExcludeMe(this, mTargetRange), 1);
    case AutoSkill::NeighbourHurt:
      return IsAnyoneBelow(Units().GetAllUnitsInRange(pHex6WithoutMe()), 1);
    case AutoSkill::EnemyWithinTwoCells:
      return !Enemies().GetAllEnemies(pHex18WithoutMe()).empty();
    case AutoSkill::EnemyAdjacent:
      return !Enemies().GetAllEnemies(pHex6WithMe()).empty();
    case AutoSkill::NeighbourBadlyHurt:
      return IsAnyoneBelow(Units().GetAllUnitsInRange(pHex6WithoutMe()), SkillRow().sp0);
  }
  return false;
}

void UnitEntity::skillUpdate(float dt) {
  if (mSkillActiveNow) {
    // While the skill runs, neither the cooldown nor the SP moves. In the frame in which it ends,
    // control falls through and both start at once.
    if (!IsSkillOver()) return;
    EndSkill();
  }
  if (mCoolTimeAfterSkill > 0) mCoolTimeAfterSkill -= dt;
  // Boosts add up before they multiply: 0.5 from the unit and 0.3 from buffs make 1.8, so 0.1
  // seconds give 0.189 SP at a global factor of 1.
  const float boost = std::min(kMaxSpBoost, mModSpBoost + 1 + mCurrentBuff.modSp);
  AddSp(BattleGameManager::pExSpAdd() * (dt * kSpPerSecond * boost));
  ShowSkillGauge();
  ApplyRule(SkillRules::kWhileGathering, mChar1, *this);
}

bool UnitEntity::IsSkillOver() const {
  const UnitID companion = UnitCharDef::GetCompanionUnitID(mUnitID);
  const int companions = companion == UnitID::None ? 0 : Units().CountLivedUnits(companion);
  // One living companion keeps any summoner's skill going. Two or more do so too, except for the
  // units listed, which then depend on their record like a unit with no companion left.
  if (companions == 1 || (companions > 1 && !Listed(SkillRules::kEndsWithManyCompanions, mUnitID))) return false;
  return !Skills().IsExistMySkill(*this, mSelectedSkill);
}

void UnitEntity::EndSkill() {
  // What the skill changed is undone by skill id; the trait's rule follows last, after the
  // cooldown is set.
  SkillEndProc();
  mSkillActiveNow = false;
  mCoolTimeAfterSkill = SkillRow().coolTime;
  ApplyRule(SkillRules::kAtSkillEnd, mChar1, *this);
}

void UnitEntity::SkillEndProc() { ApplyRule(SkillRules::kOnEnd, mSelectedSkill, *this); }

void UnitEntity::ShowSkillGauge() {
  // The check avoids dividing by zero for a unit without a skill. The bar shows the share of the
  // whole store, so 20 of 40 SP fills half of it and is already ready if a use costs 20.
  if (mSkillSPMax > 0) mLifeSkillBar->SetSkillValue(mSkillSP / mSkillSPMax, mSkillSP >= mSkillSPUse);
}

}  // namespace hexwatch
