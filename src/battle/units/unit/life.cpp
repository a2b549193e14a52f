// A unit's frame, and the ways in which it leaves its cell: death, retreat, relocation, transformation and victory.
#include "battle/enemies/shooting_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/hud/life_skill_bar.h"
#include "battle/hud/unit_panel.h"
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "battle/skills/trap_manager.h"
#include "data/character_master.h"

namespace hexwatch {

using namespace battle_services;

namespace {

constexpr float kDeathSeconds = 2;  // of which the last one fades
constexpr float kSlowestPace = 0.01f;
constexpr int kZakharovEntrance = 101;  // an enter action code

// Units that block flying enemies as well as walking ones.
constexpr UnitID kBlocksFlyers[] = {UnitID::dion};

// Units that give their cost back when they leave whatever their class, with their trait's bonus on top.
constexpr UnitID kRefundWithBonus[] = {UnitID::rook_aniv};

const CharacterData& BaseMaster(UnitID id) {
  return *CharacterMaster::Instance().GetCharacterData(UnitCharDef::GetBaseUnitID(id));
}

// Dyne grows stronger when a neighbour leaves, unless he still is from the last one.
void RouseAvenger(const UnitEntity& leaver) {
  UnitEntity* dyne = Units().IsUnitExistInRange(leaver.pHex6WithoutMe(), UnitID::dyne_qv);
  if (!dyne) return;
  const SkillID fury = dyne->TraitRow().givenSkill;
  if (Skills().GetBattleParamsBySkillID(fury, kTraitLevel)) return;
  LOG_WARNING(" ダインいます given={}", ToString(fury));
  Skills().AddNewBuff(*dyne, fury, kTraitLevel);
}

}  // namespace

void UnitEntity::UpdateMethod(float dt) {
  mAnim->UpdateAnimation(dt);
  if (mIsWin) return;

  ProcessStatus(dt);
  if (mIsDead) {
    deadUpdate(dt);
  } else {
    mCurrentBuff = Skills().GetBuffedBattleParams(*this);
    // The magic damage bonus doubles as resistance to ailments.
    SetStatusRegist(1 - mCurrentBuff.factorMgkDamage, mCurrentBuff.time);
    if (!UpdateStun(dt)) {
      if (mStatusSlowTimer > 0) dt *= std::max(kSlowestPace, 1 - mStatusSlowSpeed);
      IsCharmed() ? UpdateCharmAction(dt) : UpdateActive(dt);
    }
  }
  mLifeSkillBar->UpdateSub(dt);
}

bool UnitEntity::UpdateStun(float dt) {
  if (!IsStunned()) return false;
  const bool still_stunned = ProcessStunTimer(dt) > 0;
  const bool show_stun = still_stunned && mAnim->HaveSpecifiedAnimation(AnimAction::STUN);
  mAnim->SetActionStatus(show_stun ? AnimAction::STUN : AnimAction::IDLE);
  return still_stunned;
}

void UnitEntity::UpdateActive(float dt) {
  // A stun that was cleansed, and so did not run out, has left its pose behind.
  if (mAnim->Action() == AnimAction::STUN) mAnim->SetActionStatus(AnimAction::IDLE);
  if (mEnterAction) goEnterAction();
  if (mTimerSkillOnlyOnce > 0) mTimerSkillOnlyOnce -= dt;
  if (std::exchange(mSkillOnNextAttack, false)) Skills().RegListBattleParams(*this, mSelSkillBpList);
  skillUpdate(dt);
  UpDateBlockStatus(Listed(kBlocksFlyers, mUnitID) ? BlockTarget::both : BlockTarget::ground);
  UpdateUnitActionModule(dt);
  if (canUseSkill() && InvokeAutoSkill()) ActivateSkill();
  if (!isBlockingEnemy() && !mIsAnimating) SetFlip(mFlipOriginal);
}

// No unit of the table has an enter action yet; the one code that the battle knows only announces itself.
void UnitEntity::goEnterAction() {
  mEnterAction = false;
  if (mEnterActionCode == kZakharovEntrance) LOG_INFO("une: ザハロフアクション");
}

void UnitEntity::SetStatusSlow(float fraction, float time) {
  mStatusSlowSpeed = fraction;
  mStatusSlowTimer = time;
}

void UnitEntity::flareExpansion() {
  for (UnitEntity* neighbour : Units().GetAllUnitsInRange(pHex6WithoutMe())) neighbour->dbfFlare(pFlareParam());
}

void UnitEntity::deadUpdate(float dt) {
  if (mDeadPerformanceTimer <= 0) return;
  mDeadPerformanceTimer -= dt;
  if (mDeadPerformanceTimer <= 0) {
    LOG_INFO("une: Destroy {}", name());
    Units().RemoveFromDeadUnitList(*this);
    object().Destroy();
  } else if (mDeadPerformanceTimer < 1) {
    ShowFadeOut(mDeadPerformanceTimer);
  }
}

void UnitEntity::startDeadProcess() {
  if (mIsDead) return;
  setCurrentHP(0, mCurrentHP);
  if (UnitCharDef::IsCompanionUnit(mUnitID)) return CompanionErase();

  mIsDead = true;
  mDeadPerformanceTimer = kDeathSeconds;
  PrepareExit(false, false);
  Units().NotifyUnitDeath(*this, false, NoCountUnit());
  if (mUnitPanel) mUnitPanel->SetPanelDead(replace_time_);
  mAnim->SetActionStatus(AnimAction::DOWN);
}

void UnitEntity::CompanionErase() {
  if (mIsDead) return;
  mIsDead = true;
  mDeadPerformanceTimer = kDeathSeconds;
  TrapManager::instance()->RemoveDeadCompanion(*this);
  PrepareExit(false, true);
  Units().NotifyUnitDeath(*this, true, true);
}

void UnitEntity::RemoveCompanion() {
  releaseAllBlockingEnemies();
  disableBlockIcons();
  resetBlockCapacity();
}

void UnitEntity::PrepareExit(bool battle_won, bool companion) {
  if (mSkillActiveNow && !battle_won && !companion) {
    LOG_WARNING("{} スキル発動中・終了処理", ToString(mUnitID));
    SkillEndProc();
  }
  ShootingManager::instance()->RemoveShootingObjects(*this);
  Skills().RemoveMe(*this);
  releaseAllBlockingEnemies();
  disableBlockIcons();
  RemoveUnitVFX();
  InitStatus();
  if (!companion) TrapManager::instance()->RemoveOwnTraps(*this, battle_won);
  mSkillSP = 0;
  RouseAvenger(*this);
}

void UnitEntity::Retreat() {
  // The unit's menu may still be open when the unit falls.
  if (mIsDead) return;
  PrepareExit(false, false);
  ProcessLinkCut(true, false);
  Units().NotifyUnitRetreat(*this);
  // Unlike a death, a retreat waits the master's time, which limit breaks do not shorten.
  const int wait = ToInt(BaseMaster(mUnitID).GetReplace(OwnerRank())) - Skills().ExecSkillWhenUnitRetreated(*this);
  if (mUnitPanel) mUnitPanel->SetPanelDead(static_cast<float>(wait));
  UnitCostBack();
  object().Destroy();
}

void UnitEntity::UnitCostBack() {
  const bool with_bonus = Listed(kRefundWithBonus, mUnitID);
  if (!with_bonus && mUnitClass != UNIT_CLASS::VANGUARD) return;
  const int cost = BaseMaster(mUnitID).GetCost(OwnerRank()) + (with_bonus ? ToInt(TraitRow().sp0) : 0);
  Cost().AddCost(ToInt(BattleGameManager::pExPlCost() * static_cast<float>(cost)));
}

void UnitEntity::MovePrepare(Cell aColRow) {
  LOG_WARNING("移動するよ！");
  morphReady(false);
  ResetBlockAdd();

  LogicMapManager& map = *LogicMapManager::instance();
  map.UnsetUnitPlacement(mColRow);
  map.SetUnitPlacement(aColRow, this);
  InitPositionPlacement(aColRow, map.GetMapHeight(aColRow), {});
  mAnim->SetActionStatus(AnimAction::APPEAR);

  for (UnitEntity* neighbour : Units().GetAllUnitsInRange(pHex6WithoutMe())) {
    Skills().AddNewBuff(*neighbour, mSelectedSkill, mSkillLevel);
    neighbour->AddBuffBarrier(SkillRow().sp0, false);
  }
}

void UnitEntity::morphReady(bool destroy) {
  releaseAllBlockingEnemies();
  ShootingManager::instance()->RemoveShootingObjects(*this);
  // Effects are not the unit's children, so they would stay behind.
  RemoveUnitVFX();
  StopStatusVfx();
  if (destroy) object().Destroy();
}

void UnitEntity::CopyStatus(UnitEntity& aUnitTarget) {
  LOG_INFO("変身時の　ステータスコピー :P={} :C={}", ToString(mUnitID), ToString(aUnitTarget.mUnitID));
  CopyAilmentsTo(aUnitTarget);
  aUnitTarget.mBarrier = mBarrier;
  aUnitTarget.mStatusSlowSpeed = mStatusSlowSpeed;
  if (UnitEntity* partner = std::exchange(mLinkTarget, nullptr)) {
    partner->mLinkTarget = &aUnitTarget;
    aUnitTarget.mLinkTarget = partner;
    aUnitTarget.mLinkUse = std::exchange(mLinkUse, false);
  }
}

void UnitEntity::SetWin() {
  mIsWin = true;
  PrepareExit(true, false);
  mLifeSkillBar->object().SetActive(false);
  mAnim->SetActionStatus(AnimAction::WIN);
}

bool UnitEntity::HasFinishedPose() const { return mAnim->IsAnimationFinished() || mAnim->Action() == AnimAction::NONE; }

}  // namespace hexwatch
