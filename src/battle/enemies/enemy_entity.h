// One enemy on the field. It walks its route, fights the unit that blocks it, and is active until it dies or leaves
// through a goal; then it fades and is destroyed. Walking is in enemy_entity.cpp and fighting in enemy_combat.cpp.
#pragma once

#include <memory>
#include <span>

#include "battle/map/route_collision.h"
#include "battle/map/route_manager.h"
#include "battle/units/entity_base.h"
#include "data/battle/enemy_data.h"
#include "data/battle/fly_obj_id.h"

namespace hexwatch {

class UnitEntity;

class EnemyEntity : public EntityBase {
 public:
  enum class ACTION { NORMAL = 0, BLOCKED = 1, ATTACK = 2, DEAD = 3, EXIT = 4 };

  static constexpr float ENEMY_RADIUS = 0.8333333f;

  // The ailment that a code of the enemy table stands for; `none` for any other text.
  static StatAttack GetStatusType(std::string_view code);

  // The roster calls these three, in this order. The route must have two points or more.
  void SetRouteID(int routeID);
  void InitializeEnemy(std::shared_ptr<const hexwatch::EnemyData> data, float atkMulti, float defMulti, float hpMulti);
  void SetForceGoThrough(bool b) { mForceGoThrough = b; }

  // True once the enemy has faded and its object is being destroyed.
  bool UpdateMethod(float dt);

  // Answers -1 when the hit killed it, and 0 when it was already dead or gone.
  float ApplyDamage(float attackDamage, bool isFly = false, EntityBase* caster = nullptr) override;
  bool IsDead() const override { return mAction == ACTION::DEAD; }
  void flareExpansion() override;
  void KillYou();

  const hexwatch::EnemyData& EnemyData() const { return *mEnemyData; }
  const std::string& NameID() const { return mEnemyData->NameID; }
  bool IsFly() const { return mEnemyData->IsFly; }
  bool IsLongRange() const { return mEnemyData->IsLongRange; }
  bool IsMagicAttack() const { return mEnemyData->IsMagicAttack; }
  bool IsUnblockable() const { return attribute_ == Attribute::Unblockable; }
  int Resistance() const { return mEnemyData->Resistance; }

  ACTION Action() const { return mAction; }
  bool pActive() const { return mActive; }
  float pAttack() const { return mAttack; }
  float pDefense() const { return mDefense; }
  float pMoveSpeed() const { return mMoveSpeed; }
  // Both are 1 unless a debuff has lowered them.
  float DefPhysics() const { return mDefPhysics.factor; }
  float DefMagic() const { return mDefMagic.factor; }
  float GetEnemyPyDefense() const { return mDefense * DefPhysics(); }

  // In route segments; smaller is closer to the goal.
  float goalDistance() const { return mGoalDistance; }
  // Whether its footprint touches the cell, or one of the cells.
  bool IsInColRow(Cell cell) const { return ContainsCell(mAdjoiningHexes, cell); }
  bool IsInRange(CellSpan range) const;

  // `index` is the unit's block slot. An unblockable enemy refuses.
  bool SetBlocked(UnitEntity& unit, int index);
  void UnSetBlocked();
  bool IsBlocked() const { return mBlockingUnit != nullptr; }
  UnitEntity* pBlockingUnit() const { return mBlockingUnit; }

  // Each takes a fraction off for a while, unless a stronger one already does.
  void dbfCastMoveSlow(float slowSpeed, float slowTime);
  void dbfCastAttackSlow(float slowSpeed, float slowTime);
  void dbfCastPDefDown(float down, float time);
  void dbfCastMDefDown(float down, float time);
  // Unlike those, `down` is the share of the attack that is left.
  void dbfAttackDown(float down, float time);

  Color blocked_bar_color;
  // The life bars of the enemies that one unit holds stack this far apart.
  float lStep = 0.38f;
  DERIVED_FIELDS(EntityBase, blocked_bar_color, lStep)

 private:
  enum class Attribute { None, Unblockable, Splash, AreaBlow };

  // A factor that is 1 again when its time is up.
  struct Debuff {
    float factor = 1;
    float time_left = 0;

    // Answers the factor that held during `dt`.
    float Run(float dt);
  };

  static Attribute ParseAttribute(std::string_view code);

  // enemy_entity.cpp
  void InitLooks();
  // Answers the time that is left over for another pass.
  float StepAction(float dt);
  void setRoute();
  void moveUpdate(float dt);
  void waitUpdate(float dt);
  float calcMoveDT(float dt);
  void updateAdjoiningHex();
  void UpdateLifeBar(float dt);
  void startDeadProcess();
  void startExitProcess();
  void Leave(ACTION how, float fade_seconds);
  bool deadExitUpdate(float dt);

  // enemy_combat.cpp
  void ProcessOtherTimer(float dt);
  float getAttackDT(float dt) { return dt * mAttackSlow.Run(dt); }
  bool ProcessRangeAttackTimer(float dt);
  float blockedUpdate(float dt);
  void StrikeBlocker(UnitEntity& blocker, float damage);
  void SplashAround(UnitEntity& blocker, float damage);
  void BlowAround(UnitEntity& blocker, float damage);
  void ApplyDamageAndStat(UnitEntity& unit, float damage);
  // Answers whether the unit is still standing.
  bool Hurt(UnitEntity& unit, float damage);
  void longRangeEnemyNormalUpdate(float dt);
  void CharmUpdate(float dt);
  void longRangeEnemyCharmUpdate(float dt);
  void RangeAttackPostProcess(const EntityBase& target);
  void ShowAttack(const EntityBase& target, bool ranged);
  bool IsStatusTurn();
  StatAttack GetStatusAttack();
  FlyObjID Projectile() const;
  float DamageTo(UnitEntity& unit);
  float getPhysicalDamage(UnitEntity& unit);
  float getMagicDamage(UnitEntity& unit);
  float LeastDamage() const;

  std::shared_ptr<const hexwatch::EnemyData> mEnemyData;
  Attribute attribute_ = Attribute::None;
  ACTION mAction = ACTION::NORMAL;
  bool mActive = false;
  float mDeadExitPerformanceTimer = 0;

  // The way.
  std::span<const RoutePoint> mRoute;
  bool mForceGoThrough = false;
  int mFromRouteID = 0;
  int mRemainingRouteNum = 0;  // segments after this one
  float mWaitTime = 0;
  float mMoveSpeed = 0;
  Vec3 mForwardVector;  // a second's walk
  float mArrivalTime = 0;
  float mCurrentTime = 0;
  float mGoalDistance = 0;
  RouteCollision mRouteCollision;
  CellList mAdjoiningHexes;

  // The fight.
  float mAttack = 0;
  float mDefense = 0;
  float mAttackTimer = 0;
  float mShootIntervalTimer = 0;
  StatAttack mSpAttack = StatAttack::none;
  int mSpAttackCount = 0;  // plain attacks before the next one that carries the ailment
  Handle<UnitEntity> mBlockingUnit;
  int mBlockIndex = 0;
  Debuff mMoveSlow, mAttackSlow, mAttackMod, mDefPhysics, mDefMagic;
};

}  // namespace hexwatch
