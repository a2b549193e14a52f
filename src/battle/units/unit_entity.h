// One of the player's units on the field. It blocks the enemies that walk onto its cell, acts on a target whenever its
// action comes due, gathers SP for its skill, and leaves by death, retreat or transformation.
//
// The class is one record with a file for each topic in unit/. What only one character does is a small function in that
// file's table of rules; the nested structs at the end hold them.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "battle/units/entity_base.h"
#include "data/battle/unit_char_def.h"
#include "data/battle_params.h"

namespace hexwatch {

class EnemyEntity;
class UnitPanel;
class UnitParameters;
enum class BlockTarget;

class UnitEntity : public EntityBase {
 public:
  static constexpr int constBlockMax = 5;

  // How a hit is delivered. ALL shoots at what is more than one cell away and strikes the rest.
  enum class ATTACK_TYPE { ALL = 0, RANGED = 1, NOT_RANGED = 2 };

  struct SkillPoints {
    float current = 0;
    float max = 0;
    float cost = 0;
  };

  // An ailment that a shot carries, with its parameter.
  struct ShotEffect {
    StatAttack stat = StatAttack::none;
    float prm = 0;
  };

  // --- Set-up and place (unit/setup.cpp) ---

  // Only the roster calls this, once.
  void InitUnitEntity(const UnitParameters& parameters, int rankupNum, UnitPanel* panel, Cell colrow, float height,
                      CellList range, int unitDirection, bool flip);
  void SetDirectionCircleDir(int dir);

  UnitID UnitId() const { return mUnitID; }
  const std::string& CharName() const { return name(); }
  int RankupNum() const { return mRankupNum; }
  UNIT_CLASS UnitClass() const { return mUnitClass; }
  UnitPanel* Panel() const { return mUnitPanel; }
  int UnitDirection() const { return mUnitDirection; }
  bool FlipOriginal() const { return mFlipOriginal; }

  // The neighbour in a direction counted from the way the unit faces.
  Cell GetDirectionHex(int direction) const;
  bool IsInRange(CellSpan range) const { return ContainsCell(range, mColRow); }
  bool IsInTargetRange(Cell colrow) const { return ContainsCell(mTargetRange, colrow); }
  const CellList& pTargetRange() const { return mTargetRange; }
  CellSpan pHex6WithMe() const { return mHex6WithMe; }
  CellSpan pHex6WithoutMe() const { return pHex6WithMe().first(mHex6WithMe.size() - 1); }
  CellSpan pHex18WithMe() const { return mHex18WithMe; }
  CellSpan pHex18WithoutMe() const { return pHex18WithMe().first(mHex18WithMe.size() - 1); }

  // The one effect that stays on the unit. Adding does nothing while there is one.
  void AddUnitVFX(VFXOBJS vfx);
  void RemoveUnitVFX();

  // --- Traits and bonds (unit/traits.cpp) ---

  SkillID pChar1() const { return mChar1; }
  SkillID Char2() const { return mChar2; }
  // The first row of the first trait; a record that changes nothing when there is none.
  const BattleParams& TraitRow() const;
  // With `addflag` the barrier grows by `b`; without, it is raised to `b`.
  void AddBuffBarrier(float b, bool addflag);
  float pBarrier() const { return mBarrier; }
  UnitEntity* pLinkTarget() const { return mLinkTarget; }

  // --- Blocking (unit/blocking.cpp) ---

  int BlockCapacity() const { return mBlockCapacity + mBlockAdd; }
  int GetBlockMaxCutLimit() const { return std::min(BlockCapacity(), constBlockMax); }
  int GetBlockingEnemiesCount() const { return static_cast<int>(mBlockingEnemies.size()); }
  bool isBlockingEnemy() const { return !mBlockingEnemies.empty(); }
  std::vector<EnemyEntity*> getBlockingEnemies() const;
  bool canBlockingEnemy(Cell colrow) const { return GetBlockingEnemiesCount() < BlockCapacity() && colrow == mColRow; }
  EnemyEntity* FindBlockingEnemy(EnemyEntity* e) const;
  // An enemy that dies or leaves calls this on its blocker.
  void RemoveBlockingEnemy(EnemyEntity& ee);
  void ReleaseAllBlock();
  // The base capacity, which never passes five.
  void AddBlockCapacity(int value);
  void zeroBlockCapacity();
  void resetBlockCapacity();
  // What a skill adds on top, without limit. Resetting lets every enemy go.
  void KeepBlockAdd(int n);
  void ResetBlockAdd();

  // --- Skill and SP (unit/skill.cpp) ---

  SkillID SelectedSkill() const { return mSelectedSkill; }
  int SkillLevel() const { return mSkillLevel; }
  std::span<const BattleParams> pSelSkillBpList() const { return mSelSkillBpList; }
  // The first row of the skill; a record that changes nothing when there is none.
  const BattleParams& SkillRow() const;
  bool pSkillActiveNow() const { return mSkillActiveNow; }
  void SetSkillActiveNow(bool active) { mSkillActiveNow = active; }
  bool IsRunningSkill(SkillID skill) const { return mSkillActiveNow && mSelectedSkill == skill; }
  int SkillCounter() const { return mSkillCounter; }
  void SetSkillCounter(int activations) { mSkillCounter = activations; }

  SkillPoints GetSkillPoints() const { return {mSkillSP, mSkillSPMax, mSkillSPUse}; }
  void SetSp(float sp) { mSkillSP = sp; }
  void AddSp(float sp) { mSkillSP = std::min(mSkillSPMax, mSkillSP + sp); }
  void AddSpPercent(float percent) { AddSp(mSkillSPMax * percent); }
  void useSkillSP() { mSkillSP -= mSkillSPUse; }
  void SetModSpBoost(float boost) { mModSpBoost = boost; }

  bool canUseSkill() const;
  // Does nothing when it cannot be used, and for a unit whose skill puts something on a cell.
  void ActivateSkill();

  // --- Frame update and leaving the field (unit/life.cpp) ---

  void UpdateMethod(float dt);
  bool IsDead() const override { return mIsDead; }
  bool IsThisUnit() const override { return true; }
  void flareExpansion() override;
  // The unit's own time runs slower by this fraction while `time` is above 0. It does not count that down.
  void SetStatusSlow(float fraction, float time);

  void startDeadProcess();
  void Retreat();
  void UnitCostBack();
  // A companion leaves on its skill's order; its owner is told that a companion is gone.
  void CompanionErase();
  void RemoveCompanion();
  // The skill of the one unit that can change its place.
  void MovePrepare(Cell aColRow);
  void SetWin();
  // Whether the win overlay need not wait for this unit any longer.
  bool HasFinishedPose() const;

  // The steps of a transformation. With `destroy` the unit is gone for good.
  void morphReady(bool destroy);
  void putCurrentHP(float hp) { setCurrentHP(std::min(hp, mMaxHP), 0); }
  // Hands ailments, barrier and bond to the form that takes this unit's place.
  void CopyStatus(UnitEntity& aUnitTarget);

  // --- Taking damage (unit/intake.cpp) ---

  // Answers 0 when the unit is dead afterwards.
  float ApplyDamage(float attackDamage, bool isFly = false, EntityBase* atker = nullptr) override;
  float PrmDefense() const { return mPrmDefense; }
  // What attackers see, with every bonus.
  float GetPmDefense() const;
  float GetPmResistance();
  // Grows the defence by a share of its starting value, while the skill has been used `maxskillCount` times at most.
  void AddCorrectDef(float addvalue, int maxskillCount, float maxValue);

  // --- Acting (unit/action.cpp) ---

  // The seconds between actions, as things stand.
  float GetCurrentInterval();
  bool IsAnimating() const { return mIsAnimating; }
  // Flat bonuses that last until the next action comes due. A 0 leaves that bonus alone.
  void SetModData(float modAtk, float modDef);
  void clearModData() { mModAttack = mModDefense = 0; }
  float ModAttack() const { return mModAttack; }
  float ModDefense() const { return mModDefense; }
  // A count of actions, which each action lowers. A count below 1 changes nothing.
  void setMultiAction(int count);
  void clearMultiAction() { mMultiActionCount = 0; }

  // --- Targets (unit/targeting.cpp) ---

  void setTargettingType(TARGET_TYPE type) { mTargetType = type; }
  // Chooses anew. The lists are ordered best first.
  void UpdateUnitTargetModule();
  // Takes the enemy nearest to its goal, and everyone on its cell.
  void targetAllEnemyClose2GoalHexAll();
  // Null when there is no target.
  EnemyEntity* getRandomTarget() const;
  int GetEnemyNumber() const { return static_cast<int>(mEnemyTargets.size()); }
  const std::vector<Handle<EnemyEntity>>& getAllEnemyTarget() const { return mEnemyTargets; }
  const std::vector<Handle<UnitEntity>>& getUnitTargetList() const { return mUnitTargets; }
  bool isEnemyTargetExist() const { return !mEnemyTargets.empty(); }
  bool isUnitTargetExist() const { return !mUnitTargets.empty(); }
  // Past the end, the last one; null when there is none.
  UnitEntity* getSingleUnitTarget(int index) const {
    if (mUnitTargets.empty()) return nullptr;
    return mUnitTargets[std::clamp<std::size_t>(std::max(index, 0), 0, mUnitTargets.size() - 1)].get();
  }

  // --- Dealing damage and healing (unit/damage.cpp, unit/hits.cpp, unit/healing.cpp) ---

  float PrmAttack() const { return mPrmAttack; }
  // The attack that is shown and that skills use. The damage formula has its own.
  float GetPmAttack() const;
  float pCorrectAtk() const { return mCorrectAtk; }
  void SetCorrectAtk(float share) { mCorrectAtk = share; }
  // The attack's counterpart of AddCorrectDef.
  void AddCorrectAtk(float addvalue, int maxskillCount, float maxValue);
  // The damage of one hit with the attack scaled by `factor`. Chances are rolled, so each call counts as an attack.
  float getPhysicalDamage(EnemyEntity& eneE, float factor = 1);
  float getMagicDamage(EnemyEntity& eneE, float factor = 1);
  // Delivers a hit with this unit's on-hit and on-kill rules. Answers the enemy's HP, 0 or less when it is dead.
  float callApplyDamage(EnemyEntity& target, float damage);

  // This unit heals `ue`, which may be itself.
  void HealExec(UnitEntity& ue, float healval, bool vfx = true, bool sound = true);
  void HealPercent(UnitEntity& ue, float healper, bool vfx = true, bool sound = true);
  // Adds `value` to the HP and `addmaxhp` to its maximum, which does not pass `maxv` unless that is 0.
  void addBothHP(float value, float addmaxhp, float maxv = 0);
  void AddMaxHP(float percent) { addBothHP(mOrgMaxHP * percent, mOrgMaxHP * percent); }
  // Extra maximum HP that a running skill grants.
  void SetTimerHP(float hp) { mTimerHP = hp; }

  Handle<GameObject> mObjDirectionCircle;
  std::array<Handle<SpriteRenderer>, constBlockMax> mBlockIcons;
  DERIVED_FIELDS(EntityBase, mObjDirectionCircle, mBlockIcons)

 protected:
  void OnStunned() override { ReleaseAllBlock(); }

 private:
  // setup.cpp
  void InitPositionPlacement(Cell colrow, float height, CellList range);
  void InitStats(const UnitParameters& parameters);
  void InitAnimation();
  void InitBehavior();
  void InitSkill();
  void InitHP(const UnitParameters& parameters);
  // The rank at which the unit's owner has it, which for an alternate form differs from its own.
  int OwnerRank() const;

  // greetings.cpp, traits.cpp
  void GreetUnitsOnField();
  // Answers whether the trait's records are to be registered as the unit's own buff.
  bool setCharacteristic(SkillID charData);
  void ProcessLinkCut(bool flag, bool dead);

  // blocking.cpp
  void InitUnitBlockModule();
  void UpDateBlockStatus(BlockTarget aBlockAir);
  void releaseAllBlockingEnemies();
  void RefreshBlocking();
  void setBlockIconColor();
  void enableBlockIcons();
  void disableBlockIcons();

  // skill.cpp
  void skillUpdate(float dt);
  bool IsSkillOver() const;
  void EndSkill();
  void SkillEndProc();
  bool InvokeAutoSkill();
  void ShowSkillGauge();

  // life.cpp
  void UpdateActive(float dt);
  void goEnterAction();
  // Answers whether the unit is still stunned.
  bool UpdateStun(float dt);
  void deadUpdate(float dt);
  void PrepareExit(bool battle_won, bool companion);

  // intake.cpp
  float LastApplyDamage(float hp, float attackDamage);
  void OnceHPHeal(float& rHp, float aValue);

  // action.cpp, attacks.cpp, charm.cpp, specials.cpp
  void BeforeActionProcess(float dt);
  void UpdateUnitActionModule(float dt);
  void FinishAction();
  void DispatchAction(ACTION_TYPE type);
  void UpdateCharmAction(float dt);
  bool useSpecialFunction();
  void actionSinglePhysicalAttack(ATTACK_TYPE at);
  void actionMagicSingleAttack();
  void actionMagicHeal(int maxShots);
  void setActionAnimation(const EntityBase& target, ATTACK_TYPE at);
  bool IsShot(const EntityBase& target, ATTACK_TYPE at) const;
  // Answers what callApplyDamage does; a shot never counts as a kill.
  float doPhysicalAttack(EnemyEntity& target, float damage, ATTACK_TYPE type);
  // With `fixflyobj` the shot does not take the look of the unit's own weapon.
  void actionShoot(EnemyEntity& eneE, float dmg, FlyObjID flyobj, RangeDamageType dmgtype, ShotEffect effect,
                   bool fixflyobj = false);
  FlyObjID OwnProjectile(FlyObjID flyobj) const;

  // targeting.cpp
  void targetLifePercentageLow();
  void targetBlockingEnemiesOrGroundEnemyClose2Goal();
  void targetBlockingEnemiesOrEnemyClose2Goal();
  void targetBlockingEnemiesOrEnemyClose2GoalAirPriority();
  enum class HPOrder { LowestFirst, HighestFirst };
  void EnemyAirPrioHPOrder(HPOrder mode);
  void targetEnemyLifePercentage(HPOrder mode);
  void targetEnemyLowestDef();
  void targetEnemyInRange();
  void SortEnemiesByHP(HPOrder mode);
  // Null when there are not so many.
  EnemyEntity* getEnemyIndexedTarget(int index) const;
  EnemyEntity* getSingleEnemyTarget() const;

  // damage.cpp, healing.cpp
  float GetAttackFactor() const;
  ShotEffect GetStatAttackType() const;
  ShotEffect GetStandardPoisonEffect(float aOverrideTime) const;
  // The unit's counted records, merged, after their hooks have run.
  BattleParams TakeCounteredParams();
  float getFactorHeal();

  // Who it is and where.
  UnitID mUnitID = UnitID::None;
  int mRankupNum = 0;
  UNIT_CLASS mUnitClass = UNIT_CLASS::none;
  int rarity_ = 0;
  Handle<UnitPanel> mUnitPanel;
  int mUnitDirection = 0;
  bool mFlipOriginal = false;
  CellList mTargetRange;
  CellList mOriginalRange;
  bool range_replaced_ = false;
  CellList mHex6WithMe;  // the own cell comes last in both
  CellList mHex18WithMe;
  Handle<GameObject> mUnitVFX;

  // Stats. "Org" is the value at deployment, "Correct" a lasting share of it, "Mod" a flat bonus for one action.
  float mOrgAttack = 0, mPrmAttack = 0, mCorrectAtk = 0, mModAttack = 0, mFavAttack = 0;
  float mOrgDefense = 0, mPrmDefense = 0, mCorrectDef = 0, mModDefense = 0, mFavDefense = 0;
  float mOrgMaxHP = 0, mBuffHP = 0, mTimerHP = 0;
  float mMagicRegist = 0;
  float replace_time_ = 0;
  BattleParams mCurrentBuff;  // everything that acts on the unit, merged anew each frame

  // Traits.
  SkillID mChar1 = SkillID::None;
  SkillID mChar2 = SkillID::None;
  std::vector<BattleParams> mChar1BpList;
  float mBarrier = 0;
  float mChr5011_Param = 0;         // Hanzo's bonus, which grows with each unit deployed after him
  bool mSkillOnlyOnce = false;      // a trait that acts once has acted
  float mTimerSkillOnlyOnce = 0;    // left of the guard that follows Siddeley's
  bool mSkill_P553_Active = false;  // Rook is too hurt to block
  bool mLinkUse = false;
  Handle<UnitEntity> mLinkTarget;

  // Blocking.
  int mBlockCapacity = 0;
  int mBlockAdd = 0;
  std::vector<Handle<EnemyEntity>> mBlockingEnemies;
  std::array<Handle<EnemyEntity>, constBlockMax> mBlockIndex;  // enemies beyond these have no slot

  // The codes of what the unit does on entering and leaving the field; an enter action runs once, on its first update.
  bool mEnterAction = false;
  int mEnterActionCode = 0;
  int mExitActionCode = 0;

  // Skill.
  SkillID mSelectedSkill = SkillID::None;
  int mSkillLevel = 1;
  std::vector<BattleParams> mSelSkillBpList;
  int mSkillCounter = 0;
  bool mSkillActiveNow = false;
  bool mSkillOnNextAttack = false;
  float mSkillSP = 0, mSkillSPUse = 0, mSkillSPMax = 0;
  float mModSpBoost = 0;
  float mCoolTimeAfterSkill = 0;

  // Acting.
  ACTION_TYPE mActionType = ACTION_TYPE::TypeUndef;
  TARGET_TYPE mTargetType = TARGET_TYPE::UnitLifeLower;
  std::vector<Handle<EnemyEntity>> mEnemyTargets;
  std::vector<Handle<UnitEntity>> mUnitTargets;
  int mCustomFlyObj = 0;
  float mAttackInterval = 0;
  float mActionTimer = 0;
  float mTimerAfterLastAction = 0;
  bool mActionable = false;
  bool mIsAnimating = false;
  bool mCounterSkillFlag = false;  // the last damage drew on a counted record
  int mMultiActionCount = 0;
  int mKillCount = 0;

  // Life.
  bool mIsDead = false;
  bool mIsWin = false;
  float mDeadPerformanceTimer = 0;
  float mStatusSlowSpeed = 0;
  float mStatusSlowTimer = 0;

  struct GreetingRules;
  struct TraitRules;
  struct SkillRules;
  struct IntakeRules;
  struct ActionRules;
  struct AttackRules;
  struct CharmRules;
  struct SpecialRules;
  struct DamageRules;
  struct HitRules;
  struct HealingRules;
};

}  // namespace hexwatch
