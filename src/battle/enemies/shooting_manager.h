// Launches and flies every projectile of the battle. A shot lands where its target stood at launch.
#pragma once

#include <array>
#include <deque>

#include "battle/battle_instances.h"
#include "battle/enemies/shooting_object.h"

namespace hexwatch {

class EnemyEntity;
class UnitEntity;

class ShootingManager : public Component {
 public:
  static ShootingManager* instance() { return BattleInstances::ShootingManagerI(); }

  void ShootEnemy(EnemyEntity& target, EntityBase& owner, FlyObjID objID, Vec3 fromPos, float damage,
                  RangeDamageType damagetype, StatAttack effect = StatAttack::none, float effectPrm = 0);
  // `auto_` is magic for the enemies' fireball and physical for any other kind.
  void ShootUnit(UnitEntity& target, EntityBase& owner, FlyObjID objID, Vec3 fromPos, float damage,
                 RangeDamageType dType, StatAttack effect = StatAttack::none, float effectPrm = 0);
  // Shots at or by this entity vanish without effect.
  void RemoveShootingObjects(const EntityBase& entity);

  std::array<ShootObject, static_cast<std::size_t>(FlyObjID::MAX)> mShootObjs;
  FIELDS(mShootObjs)

 private:
  void OnCreate() override;
  void Setup();
  void updateMethod(float dt);
  void Launch(FlyObjID objID, Shot shot, Vec3 fromPos);
  ShootingObject& getFlyObject(FlyObjID objID);

  std::deque<ShootingObject> mListShootingObject;
};

}  // namespace hexwatch
