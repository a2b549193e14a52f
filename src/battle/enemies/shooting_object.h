// One projectile. It flies an arc to where its target stood at launch, and there resolves its hit. Afterwards it is
// idle, and the manager uses it again for a shot of the same kind.
#pragma once

#include <memory>
#include <string>

#include "data/battle/fly_obj_id.h"
#include "data/battle/stat_attack.h"
#include "engine/scene/component.h"

namespace hexwatch {

class CharacterAnimationComponent;
class EntityBase;
class SpriteRenderer;
struct Sprite;

// How one kind of projectile looks, flies and sounds.
struct ShootObject {
  Template ShootPrefab;
  float mFlySpeed = 30;  // along the straight line
  Vec3 mScale{1};
  float mGravity = 0;
  std::string AudioShot;
  std::string AudioHit;
  FIELDS(ShootPrefab, mFlySpeed, mScale, mGravity, AudioShot, AudioHit)
};

// What a projectile carries, and between whom.
struct Shot {
  Handle<EntityBase> target;
  Handle<EntityBase> owner;
  float damage = 0;
  RangeDamageType type = RangeDamageType::auto_;
  StatAttack effect = StatAttack::none;
  float effect_prm = 0;
};

// Deals the shot's damage and effect where it came down.
void ResolveHit(const Shot& shot, Vec3 position);

class ShootingObject {
 public:
  ShootingObject(FlyObjID objID, const ShootObject& kind, GameObject& parent);

  void InitObject(Shot shot, Vec3 fromPos);
  void UpdateMethod(float dt);
  // Makes it idle, without a hit.
  void Remove();
  void Dispose();

  bool IsActive() const { return mTimer >= 0; }
  FlyObjID ObjID() const { return mObjID; }
  const EntityBase* Owner() const;
  const EntityBase* Target() const;

 private:
  void TakeWeaponSprite();
  void Turn(float dt);

  FlyObjID mObjID;
  const ShootObject& kind_;
  Handle<GameObject> mObjFlying;
  Shot shot_;
  Vec3 mAccel;        // the velocity
  float mTimer = -1;  // flight time left

  // For the kinds that show the shooter's weapon.
  Handle<SpriteRenderer> mSprAnim;
  std::shared_ptr<Sprite> own_sprite_;
  std::shared_ptr<const CharacterAnimationComponent> mAnim;
  int mAnimCount = 0;
  int mAnimFrame = 0;
  float mAnimTimer = 0;
};

}  // namespace hexwatch
