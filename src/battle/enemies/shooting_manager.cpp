/*
 * Keeps a pool of projectiles and flies those that are active. Both shoot methods pack their
 * arguments into a Shot and pass it to Launch, which reuses an idle projectile of the same kind or
 * adds a new one. Removing a shot only makes its projectile idle, so the pool grows to what the
 * busiest moment needed and stays there.
 */
#include "battle/enemies/shooting_manager.h"

#include "battle/enemies/enemy_entity.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/units/unit_entity.h"

namespace hexwatch {

void ShootingManager::OnCreate() {
  BattleInstances::Claim(this);
  SetupManager::RegisterSetupMethod({this, &ShootingManager::Setup});
  // On the system list, so that shots in the air still land when the battle is decided.
  UpdateManager::RegisterSystemUpdateMethod({this, &ShootingManager::updateMethod});
}

void ShootingManager::Setup() {
  for (ShootingObject& projectile : mListShootingObject) projectile.Remove();
}

void ShootingManager::ShootEnemy(EnemyEntity& target, EntityBase& owner, FlyObjID objID, Vec3 fromPos, float damage,
                                 RangeDamageType damagetype, StatAttack effect, float effectPrm) {
  Launch(objID, {&target, &owner, damage, damagetype, effect, effectPrm}, fromPos);
}

void ShootingManager::ShootUnit(UnitEntity& target, EntityBase& owner, FlyObjID objID, Vec3 fromPos, float damage,
                                RangeDamageType dType, StatAttack effect, float effectPrm) {
  if (dType == RangeDamageType::auto_) {
    dType = objID == FlyObjID::MagicFire2Unit ? RangeDamageType::playerMagic : RangeDamageType::playerPhysical;
    if (objID != FlyObjID::MagicFire2Unit && objID != FlyObjID::Arrow2Unit) {
      LOG_INFO("sht: FlyObject Type Default: {}", ToString(objID));
    }
  }
  Launch(objID, {&target, &owner, damage, dType, effect, effectPrm}, fromPos);
}

void ShootingManager::Launch(FlyObjID objID, Shot shot, Vec3 fromPos) {
  // The kind serves as an index into mShootObjs, so a bad one is refused before getFlyObject uses
  // it.
  if (!InRange(static_cast<int>(objID), mShootObjs)) {
    LOG_ERROR("There is no projectile of kind {}", static_cast<int>(objID));
    return;
  }
  getFlyObject(objID).InitObject(std::move(shot), fromPos);
}

ShootingObject& ShootingManager::getFlyObject(FlyObjID objID) {
  for (ShootingObject& projectile : mListShootingObject) {
    if (projectile.ObjID() == objID && !projectile.IsActive()) return projectile;
  }
  // Growing a deque at its end leaves references to its elements valid. That matters when a hit
  // launches a shot while another projectile is still inside its UpdateMethod.
  return mListShootingObject.emplace_back(objID, mShootObjs[static_cast<std::size_t>(objID)], object());
}

void ShootingManager::RemoveShootingObjects(const EntityBase& entity) {
  for (ShootingObject& projectile : mListShootingObject) {
    // Idle projectiles still hold their last shot and may match too; removing them again changes
    // nothing.
    if (projectile.Target() == &entity || projectile.Owner() == &entity) projectile.Remove();
  }
}

void ShootingManager::updateMethod(float dt) {
  // By index: a hit may launch more.
  for (std::size_t i = 0; i < mListShootingObject.size(); ++i) {
    if (mListShootingObject[i].IsActive()) mListShootingObject[i].UpdateMethod(dt);
  }
}

}  // namespace hexwatch
