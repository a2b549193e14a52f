/*
 * Runs one trap or token through its phases. A trap waits, arms, goes off and fades, with
 * UpdateSub moving it along and ExecTrap called from there or by the manager; a token enters the
 * companion phase at once and stays in it. What differs between kinds stands in two tables, one
 * indexed by type and one searched.
 */
#include "battle/skills/trap_object.h"

#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "battle/skills/skill_areas.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {
namespace {

using namespace battle_services;
using enum VFXOBJS;
using Types = TrapObject::Types;
using Phase = TrapObject::Phase;

constexpr float kArmingSeconds = 3;
constexpr float kFadeSeconds = 0.1f;

struct TrapKind {
  VFXOBJS arming, armed, hit;
  float attack_factor;
  Phase when_armed;
};

// In the order of Types.
constexpr TrapKind kTraps[] = {
    {VFX_BCIRCLE, VFX_BAURA, VFX_BNOVA, 1.0f, Phase::executable},
    {VFX_BCIRCLE, VFX_BAURA, VFX_BNOVA, 2.5f, Phase::executable},
    {VFX_SARU_CA, VFX_SARU_AA, VFX_SARU_NA, 0.3f, Phase::executable},
    {VFX_SARU_CB, VFX_SARU_AB, VFX_SARU_NB, 1.5f, Phase::executable},
    {VFX_SARU_CC, VFX_SARU_AC, VFX_SARU_NC, 2.5f, Phase::autoexec},
};

// Only for the types before Basho: the index is not checked, and companions have no row.
// SaruYellow, 4, finds the last one.
const TrapKind& KindOf(Types type) { return kTraps[static_cast<int>(type)]; }

struct TokenKind {
  Types type;
  UnitID companion;
  CellList (*range)(const UnitEntity& owner, Cell cell);
};

CellList OwnersRange(const UnitEntity& owner, Cell) { return owner.pTargetRange(); }
CellList OwnCell(const UnitEntity&, Cell cell) { return {cell}; }
CellList OneStep(const UnitEntity&, Cell cell) { return HexUtility::GetRangeHex6(cell, true); }
CellList TwoSteps(const UnitEntity&, Cell cell) { return HexUtility::GetRangeHex18(cell, true); }

// The rows may stand in any order, but each companion type needs one, as SummonCompanion uses what
// it finds without a check.
constexpr TokenKind kTokens[] = {
    {Types::Basho, UnitID::basho, OwnersRange},       {Types::BashoSummer, UnitID::basho_summer, OwnCell},
    {Types::AnimaToken, UnitID::animatoken, OneStep}, {Types::BaccaraToken, UnitID::baccaratoken, OwnCell},
    {Types::KanToken, UnitID::kantoken, TwoSteps},    {Types::HeliToken, UnitID::shadowdog, OwnCell},
};

GameObject* ShowOn(Cell cell, VFXOBJS vfx) {
  return VFXManager::SetVFX(LogicMapManager::instance()->StandingPosition(cell), vfx);
}

}  // namespace

Types TrapObject::TypeOfCompanion(UnitID companion) {
  const auto* token = std::ranges::find(kTokens, companion, &TokenKind::companion);
  return token == std::end(kTokens) ? Types::NotTrap : token->type;
}

// Meant for a fresh component: a trap's phase is not set here but relies on starting as wait.
// SummonCompanion reads the three members stored first.
void TrapObject::InitTrap(UnitEntity& owner, Cell colrow, Types type, int rank) {
  mOwner = &owner;
  mColrow = colrow;
  mType = type;
  if (IsCompanionType(type)) return SummonCompanion(rank);
  mTimer = kArmingSeconds;
  mObjVFX = ShowOn(colrow, KindOf(type).arming);
}

void TrapObject::SummonCompanion(int rank) {
  const TokenKind& token = *std::ranges::find(kTokens, mType, &TokenKind::type);
  mPhase = Phase::companion;
  mCompanion = Units().CreateUnitEntity(
      token.companion, rank, mOwner->Panel(), mColrow, LogicMapManager::instance()->GetMapHeight(mColrow),
      token.range(*mOwner, mColrow), mOwner->UnitDirection(), mOwner->FlipOriginal(), true);
}

// While fading, 0.1 seconds with steps of 0.06 leave 0.04 and then -0.02, and the second call
// answers false.
bool TrapObject::UpdateSub(float dt) {
  mTimer -= dt;
  if (mPhase == Phase::fade) return mTimer >= 0;
  // Tested ahead of the arming below, so a trap that arms itself in this call shows its armed
  // effect until the next one.
  if (mPhase == Phase::autoexec) ExecTrap();
  if (mPhase == Phase::wait && mTimer < 0) {
    RemoveElements();
    mObjVFX = ShowOn(mColrow, KindOf(mType).armed);
    mPhase = KindOf(mType).when_armed;
  }
  return true;
}

// The owner's attack is read now, not when the trap was placed: 200 with a factor of 2.5 strikes
// for 500. The owner must therefore still exist. Entering the fade phase also keeps a second tap
// from setting the trap off again.
void TrapObject::ExecTrap() {
  RemoveElements();
  const TrapKind& kind = KindOf(mType);
  SkillBombArea(*mOwner, mColrow, BombArea::h6, BaseAttack(*mOwner) * kind.attack_factor, kind.hit, mType);
  mPhase = Phase::fade;
  mTimer = kFadeSeconds;
}

bool TrapObject::KillCompanion() {
  // A companion that is already dead must not start dying twice.
  if (mCompanion && !mCompanion->IsDead()) mCompanion->startDeadProcess();
  return IsCompanionType(mType);
}

void TrapObject::RemoveElements() {
  // Clears the handle as it destroys, so the calls from ExecTrap and later from Drop do not
  // destroy one effect twice.
  if (GameObject* effect = std::exchange(mObjVFX, nullptr)) effect->Destroy();
}

}  // namespace hexwatch
