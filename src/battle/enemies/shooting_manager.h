// Launches and flies every projectile of the battle. A shot lands where its target stood at launch.
#pragma once

#include "battle/battle_instances.h"
#include "data/battle/fly_obj_id.h"
#include "data/battle/stat_attack.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EnemyEntity;
class EntityBase;
class UnitEntity;

class ShootingManager : public Component {
 public:
  static ShootingManager* instance() { return BattleInstances::ShootingManagerI(); }

  void ShootEnemy(EnemyEntity& target, EntityBase& owner, FlyObjID objID, Vec3 fromPos, float damage,
                  RangeDamageType damagetype, StatAttack effect = StatAttack::none, float effectPrm = 0);
  void ShootUnit(UnitEntity& target, EntityBase& owner, FlyObjID objID, Vec3 fromPos, float damage,
                 RangeDamageType dType, StatAttack effect = StatAttack::none, float effectPrm = 0);
  // Shots at or by this entity vanish without effect.
  void RemoveShootingObjects(const EntityBase& entity);
};

}  // namespace hexwatch
