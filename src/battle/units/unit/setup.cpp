// Deployment: a unit takes its place, numbers, behaviour and skill, and its traits act.
#include "battle/flow/battle_game_manager.h"
#include "battle/hud/unit_panel.h"
#include "battle/services.h"
#include "battle/units/unit_parameters.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "data/character_master.h"
#include "data/user_data_manager.h"

namespace hexwatch {

using namespace battle_services;

namespace {

// The order carries meaning: GetDirectionHex adds a relative direction to the unit's own and uses
// the sum as an index here, so moving an entry would turn the relative directions of units.
constexpr Cell mDirectionList[HEX_DEFINES::DIRECTIONS] = {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}};

// For a unit that the behaviour table does not have.
UnitChar BehaviourOfClass(UNIT_CLASS unit_class) {
  using enum TARGET_TYPE;
  using enum ACTION_TYPE;
  // Only the target and the action are chosen here; the other fields of the row keep their
  // defaults. A unit of class `none` gets a row that is default throughout, while a class not
  // named here fights on the ground.
  switch (unit_class) {
    case UNIT_CLASS::CASTER:
      return {.typeTarget = EnemyAirPrioClose2Goal, .typeAction = MagicAttackSingle};
    case UNIT_CLASS::SHOOTER:
      return {.typeTarget = EnemyAirPrioClose2Goal, .typeAction = PhysicalAttackSingle};
    case UNIT_CLASS::HEALER:
      return {.typeTarget = UnitLifeLower, .typeAction = MagicHealSingle};
    case UNIT_CLASS::none:
      return {};
    default:
      return {.typeTarget = EnemyGroundClose2Goal, .typeAction = PhysicalAttackSingle};
  }
}

// The answer may hold the rows of SkillID::None instead of those asked for, so callers compare the
// id of the first row with the one they wanted. It can still be empty; FirstOrNeutral covers that.
std::vector<BattleParams> RowsOrThoseOfNoSkill(SkillID skill, int level) {
  std::vector<BattleParams> rows = Skills().GetBattleParamsList(skill, level);
  return rows.empty() ? Skills().GetBattleParamsList(SkillID::None, kTraitLevel) : rows;
}

// The reference points into the caller's list, or at the static row when the list is empty, so it
// must not be kept across a refill of that list.
const BattleParams& FirstOrNeutral(const std::vector<BattleParams>& rows) {
  static const BattleParams kNeutral;
  return rows.empty() ? kNeutral : rows.front();
}

}  // namespace

// The order matters. InitStats sets the class and skill level that InitBehavior reads, placement
// needs mFlipOriginal, the animation needs the id and rank, and InitHP comes last because the
// traits added in InitBehavior can raise the maximum HP.
void UnitEntity::InitUnitEntity(const UnitParameters& parameters, int rankupNum, UnitPanel* panel, Cell colrow,
                                float height, CellList range, int unitDirection, bool flip) {
  mUnitID = parameters.UnitId;
  mRankupNum = rankupNum;
  mUnitPanel = panel;
  mUnitDirection = unitDirection;
  mFlipOriginal = flip;
  object().SetName(parameters.Unitname());

  InitStatus();
  InitPositionPlacement(colrow, height, std::move(range));
  InitStats(parameters);
  InitAnimation();
  InitUnitBlockModule();
  // Taken before InitBehavior adds the traits; InitHP therefore asks the registry again instead of
  // reading this value.
  mCurrentBuff = Skills().GetBuffedBattleParams(*this);
  InitBehavior();
  InitHP(parameters);
}

void UnitEntity::InitPositionPlacement(Cell colrow, float height, CellList range) {
  mColRow = colrow;
  mHex6WithMe = HexUtility::GetRangeHex6(colrow, true);
  mHex18WithMe = HexUtility::GetRangeHex18(colrow, true);
  // The unit's own cell belongs to its range, so searches over mTargetRange take in the cell it
  // stands on.
  range.push_back(colrow);
  // mOriginalRange is the copy that SkillRules::RestoreRange puts back after a skill has replaced
  // mTargetRange.
  mTargetRange = mOriginalRange = std::move(range);
  range_replaced_ = false;
  SetFlip(mFlipOriginal);
  transform().SetPosition(HexUtility::ColRow2Pos(colrow) + Vec3{0, height, 0});
}

void UnitEntity::InitStats(const UnitParameters& parameters) {
  // The global multiplier is worked in once, here, and both the original and the working value
  // start from the same product.
  mOrgAttack = mPrmAttack = BattleGameManager::ExPlAttack() * static_cast<float>(parameters.Attack);
  mOrgDefense = mPrmDefense = BattleGameManager::ExPlDefense() * static_cast<float>(parameters.Defense);
  mFavAttack = parameters.mFavAttack;
  mFavDefense = parameters.mFavDefense;
  mMagicRegist = parameters.Resistance;
  mAttackInterval = parameters.AttackTime;
  replace_time_ = parameters.ReplaceTime;
  mUnitClass = parameters.UnitClass();
  rarity_ = parameters.UnitRarity();
  mSkillLevel = parameters.SkillLevel();
}

void UnitEntity::InitAnimation() {
  mAnim->InitAnimation(mSpriteRenderer, CharacterMaster::Instance().GetCharacterAnimationData(
                                            CharacterAnimationData::CHAR_TYPE::UNIT, mUnitID, mRankupNum));
  // A unit whose APPEAR animation cannot be started goes straight to IDLE.
  if (!mAnim->SetActionStatus(AnimAction::APPEAR)) mAnim->SetActionStatus(AnimAction::IDLE);
}

void UnitEntity::InitBehavior() {
  const UnitChar* row = UnitCharDef::Find(mUnitID);
  if (!row) LOG_ERROR(" 致命的エラー: アクションが見つかりません : {}", ToString(mUnitID));
  // Despite the wording of the log, deployment goes on: a missing row is replaced by the behaviour
  // of the unit's class, which is why mUnitClass must be set by now.
  const UnitChar behaviour = row ? *row : BehaviourOfClass(mUnitClass);
  mTargetType = behaviour.typeTarget;
  mActionType = behaviour.typeAction;
  // The projectile is chosen by rank; a rank beyond the list gives 0.
  mCustomFlyObj = InRange(mRankupNum, behaviour.flyObjID) ? behaviour.flyObjID[mRankupNum] : 0;
  if (behaviour.CharAttribue == UnitChar::kNeverHealed) {
    Skills().AddExclusionHeal(*this);
    LOG_INFO("une: 回復対象でない {} {}", ToString(mUnitID), name());
  }
  mChar1 = behaviour.dbgCh1;
  mChar2 = behaviour.dbgCh2;
  mChar1BpList = RowsOrThoseOfNoSkill(mChar1, kTraitLevel);
  // A different id in the first row means that the fallback rows of SkillID::None were loaded.
  // This is only logged, and mChar1 keeps its value.
  if (mChar1 != SkillID::None && TraitRow().id != mChar1) {
    LOG_ERROR("{} : 素質に対応するskill masterが存在しない {}", ToString(mUnitID), ToString(mChar1));
  }
  mSelectedSkill = behaviour.dbgSkill;
  mEnterActionCode = behaviour.enterAction;
  mExitActionCode = behaviour.exitAction;
  mEnterAction = mEnterActionCode != 0;

  GreetUnitsOnField();
  InitSkill();
  // A trait becomes a lasting record in the registry only if setCharacteristic answers true for
  // it.
  for (SkillID trait : {mChar1, mChar2}) {
    if (setCharacteristic(trait)) Skills().AddNewBuff(*this, trait, kTraitLevel);
  }
}

void UnitEntity::InitSkill() {
  mSelSkillBpList = RowsOrThoseOfNoSkill(mSelectedSkill, mSkillLevel);
  const BattleParams& row = SkillRow();
  // The fallback rows give themselves away by their id. The unit is then treated as having no
  // skill, so that ActivateSkill and InvokeAutoSkill turn it away.
  if (row.id != mSelectedSkill) {
    LOG_INFO("une: (致命)skillがない {}", ToString(mSelectedSkill));
    mSelectedSkill = SkillID::None;
  }
  if (mSelectedSkill == SkillID::None) {
    LOG_INFO("une: スキルを持っていない: {}", name());
    return;
  }
  LOG_INFO("AUTO SKILL={}", row.autoActive);
  mSkillSPUse = static_cast<float>(row.spMax);
  // The store holds one use plus the extra charges: with spMax 20 and skillCharge 1, a use costs
  // 20 and the store holds 40, enough for two activations.
  mSkillSPMax = (row.skillCharge + 1) * mSkillSPUse;
  mSkillSP = static_cast<float>(row.startSp);
}

void UnitEntity::InitHP(const UnitParameters& parameters) {
  mOrgMaxHP = BattleGameManager::pExPlHP() * static_cast<float>(parameters.MaxHP) + parameters.mFavHP;
  // The flat mFavHP escapes the global multiplier but not the buff: 1000 HP at 1.2 plus 50 gives
  // 1250, and a factorHP of 0.2 makes it 1500. A negative factor counts as 0, so it cannot lower
  // the maximum here.
  mMaxHP = mOrgMaxHP + std::max(0.0f, Skills().GetBuffedBattleParams(*this).factorHP) * mOrgMaxHP;
  setCurrentHP(mMaxHP, 0);
}

const BattleParams& UnitEntity::TraitRow() const { return FirstOrNeutral(mChar1BpList); }
const BattleParams& UnitEntity::SkillRow() const { return FirstOrNeutral(mSelSkillBpList); }

int UnitEntity::OwnerRank() const {
  const UnitID base = UnitCharDef::GetBaseUnitID(mUnitID);
  // The friend's record is asked first, so it wins when the player owns the same base character.
  // Both lookups go by the base id, not by mUnitID.
  const UserCharacterData* record = BattleGameManager::instance()->GetFriendChar();
  if (record && record->UnitId() == base) {
    LOG_INFO("これはフレンドのキャラクタ {}", ToString(base));
    return record->PromotionNum;
  }
  if (UserDataManager::IsCharacterDataExist(base)) return UserDataManager::GetCharacterData(base)->PromotionNum;
  // A guest belongs to nobody. Guests reach this in normal play, so it is no error: the panel's rank stands.
  return mUnitPanel ? mUnitPanel->mRankupNum : mRankupNum;
}

void UnitEntity::SetDirectionCircleDir(int dir) {
  // The 90 about x is constant, and direction 0 stands at 90 about y.
  mObjDirectionCircle->transform().SetEulerAngles(
      {90, static_cast<float>(dir) * HEX_DEFINES::DEGREES_PER_DIRECTION + 90, 0});
}

// The direction is relative to the unit's own. The second addition and modulo bring negative sums
// into range: with six directions, -4 for a unit facing 1 gives -3, then 3, which is the step {-1,
// 0}.
Cell UnitEntity::GetDirectionHex(int direction) const {
  const int index =
      ((direction + mUnitDirection) % HEX_DEFINES::DIRECTIONS + HEX_DEFINES::DIRECTIONS) % HEX_DEFINES::DIRECTIONS;
  return HexUtility::Step(mColRow, mDirectionList[index]);
}

void UnitEntity::AddUnitVFX(VFXOBJS vfx) {
  // A unit holds one effect at a time and the first one stays, so a caller that wants to replace
  // it must call RemoveUnitVFX before this.
  if (!mUnitVFX) mUnitVFX = VFXManager::SetVFXbyEntityBase(*this, vfx, true, 0, GetPosition().y);
}

void UnitEntity::RemoveUnitVFX() {
  if (mUnitVFX) mUnitVFX->Destroy();
  mUnitVFX = nullptr;
}

}  // namespace hexwatch
