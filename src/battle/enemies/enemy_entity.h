// One enemy on the field. It walks its route, fights the unit that blocks it, and is active until it dies or leaves.
#pragma once

#include <memory>

#include "battle/units/entity_base.h"
#include "data/battle/enemy_data.h"

namespace hexwatch {

class UnitEntity;

class EnemyEntity : public EntityBase {
 public:
  // Answers -1 when the hit killed it, and 0 when it was already dead or gone.
  float ApplyDamage(float attackDamage, bool isFly = false, EntityBase* caster = nullptr) override;
  bool IsDead() const override;
  void flareExpansion() override;

  bool IsFly() const { return mEnemyData->IsFly; }
  bool IsLongRange() const { return mEnemyData->IsLongRange; }
  int Resistance() const { return mEnemyData->Resistance; }
  bool pActive() const { return mActive; }
  float pDefense() const { return mDefense; }
  // Both are 1 unless a debuff has lowered them.
  float DefPhysics() const { return mDefPhysics; }
  float DefMagic() const { return mDefMagic; }
  // In route segments; smaller is closer to the goal.
  float goalDistance() const { return mGoalDistance; }
  // Whether its footprint touches one of the cells.
  bool IsInRange(CellSpan range) const;

  bool SetBlocked(UnitEntity& unit, int index);
  void UnSetBlocked();
  bool IsBlocked() const { return mBlockingUnit != nullptr; }

  // Each takes a fraction off for a while, unless a stronger one already does.
  void dbfCastMoveSlow(float slowSpeed, float slowTime);
  void dbfCastAttackSlow(float slowSpeed, float slowTime);
  void dbfCastPDefDown(float down, float time);
  void dbfCastMDefDown(float down, float time);

 private:
  std::shared_ptr<const EnemyData> mEnemyData;
  bool mActive = false;
  float mDefense = 0;
  float mDefPhysics = 1;
  float mDefMagic = 1;
  float mGoalDistance = 0;
  Handle<UnitEntity> mBlockingUnit;
};

}  // namespace hexwatch
