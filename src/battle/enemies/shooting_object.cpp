/*
 * Flies one reusable projectile. InitObject aims it and works out velocity and flight time,
 * UpdateMethod moves it frame by frame, and when the time is up it goes idle and hands its shot to
 * ResolveHit. The flight timer is also the sign of being active, so it has to be below zero
 * whenever the object is idle.
 */
#include "battle/enemies/shooting_object.h"

#include "battle/units/entity_base.h"
#include "engine/render/sprite_renderer.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

constexpr float kSpinDegreesPerFrame = 30;
constexpr float kWeaponFrameSeconds = 0.05f;
// A weapon sprite is enlarged, in half steps, to at least half this many pixels.
constexpr float kWeaponPixels = 432;

bool IsAnimatedWeapon(FlyObjID kind) { return kind >= FlyObjID::sprite010f && kind <= FlyObjID::sprite150m; }
bool ShowsWeapon(FlyObjID kind) {
  return IsAnimatedWeapon(kind) || kind == FlyObjID::sprite300f || kind == FlyObjID::sprite300m;
}
bool Spins(FlyObjID kind) { return kind == FlyObjID::Shuriken2Enemy || kind == FlyObjID::OrbYellow; }

}  // namespace

ShootingObject::ShootingObject(FlyObjID objID, const ShootObject& kind, GameObject& parent)
    : mObjID(objID), kind_(kind), mObjFlying(kind.ShootPrefab.Instantiate(&parent)) {
  mObjFlying->SetActive(false);
  if (ShowsWeapon(objID)) mSprAnim = mObjFlying->GetComponentInChildren<SpriteRenderer>();
  if (mSprAnim) own_sprite_ = mSprAnim->sprite;
}

const EntityBase* ShootingObject::Owner() const { return shot_.owner; }
const EntityBase* ShootingObject::Target() const { return shot_.target; }

void ShootingObject::InitObject(Shot shot, Vec3 fromPos) {
  shot_ = std::move(shot);
  Transform& place = mObjFlying->transform();
  place.SetPosition(fromPos);
  place.SetScale(kind_.mScale);
  place.SetEulerAngles({});
  if (mSprAnim) TakeWeaponSprite();

  const Vec3 way = shot_.target->GetPosition() - fromPos;
  mTimer = glm::length(way) / kind_.mFlySpeed;
  mAccel = Normalized(way) * kind_.mFlySpeed;
  // The extra lift cancels gravity over the flight, apart from small errors of the frame steps. At
  // distance 60, speed 30 and gravity 10 the flight takes 2 s and the lift is 10: it raises the
  // shot by 20, and gravity pulls it down by 20.
  mAccel.y += mTimer * kind_.mGravity * 0.5f;

  if (!kind_.AudioShot.empty()) {
    LOG_INFO("Play SE={}", kind_.AudioShot);
    SAudio::PlaySE(kind_.AudioShot);
  }
  mObjFlying->SetActive(true);
}

void ShootingObject::TakeWeaponSprite() {
  mAnim = shot_.owner->Anim();
  mAnimCount = mAnim->GetActionCount(AnimAction::WEAPON);
  mAnimFrame = 0;
  mAnimTimer = 0;
  const std::shared_ptr<Sprite> weapon = mAnim->GetActionSprite(AnimAction::WEAPON, 0);
  // A reused object may still show the last shooter's weapon, so without one it goes back to its
  // own sprite and keeps the scale of its kind.
  mSprAnim->sprite = weapon ? weapon : own_sprite_;
  if (!weapon) return;
  LOG_INFO("sprite size:({}, {})", weapon->size.x, weapon->size.y);
  // A sprite of 100 by 80 gives 4.32, rounded up to 5, so the scale is 2.5 and the longer side 250
  // pixels.
  mObjFlying->transform().SetScale(std::ceil(kWeaponPixels / std::max(weapon->size.x, weapon->size.y)) * 0.5f);
}

void ShootingObject::UpdateMethod(float dt) {
  Transform& place = mObjFlying->transform();
  place.SetPosition(place.Position() + mAccel * dt);
  mAccel.y -= kind_.mGravity * dt;
  Turn(dt);
  mTimer -= dt;
  if (mTimer > 0) return;
  // Idle first: if the hit launches this object again, a later Remove would cancel the new shot.
  Remove();
  ResolveHit(Shot(shot_), place.Position());  // A copy: the hit may launch this object again.
}

void ShootingObject::Turn(float dt) {
  Transform& place = mObjFlying->transform();
  if (Spins(mObjID)) return place.SetEulerAngles({0, 0, place.EulerAngles().z + kSpinDegreesPerFrame});
  if (!IsAnimatedWeapon(mObjID)) {
    if (const Vec3 heading = Normalized(mAccel); heading != Vec3()) place.SetRotation(Quat(Vec3(0, 1, 0), heading));
    return;
  }
  place.SetEulerAngles({0, mAccel.x < 0 ? 180 : 0, 0});
  mAnimTimer += dt;
  if (mAnimCount <= 0 || mAnimTimer <= kWeaponFrameSeconds) return;
  // The remainder is kept, so the animation holds its pace when frames don't divide evenly.
  mAnimTimer -= kWeaponFrameSeconds;
  mAnimFrame = (mAnimFrame + 1) % mAnimCount;
  mSprAnim->sprite = mAnim->GetActionSprite(AnimAction::WEAPON, mAnimFrame);
}

void ShootingObject::Remove() {
  mObjFlying->SetActive(false);
  // A timer of exactly 0 would still count as active.
  mTimer = -1;
}

void ShootingObject::Dispose() { mObjFlying->Destroy(); }

}  // namespace hexwatch
