/*
 * Keeps an entity's HP, facing and ailments, and turns the ailments into damage, a tint and one
 * looping effect. AttackStatus maps a stat to the matching dbf method, which scales it by the
 * entity's resistance and stores a timer or a rate. ProcessStatus works these off: protection and
 * charm by frame time; poison, fire, silence and resistance in steps of StatTimeResolution. The
 * stun runs apart from it, through ProcessStunTimer. InitStatus has to come first, because the
 * length factors start at 0 and would cancel poisons, stuns and fires. Stun and charm share the
 * looping effect, and its priority decides which of them shows.
 */
#include "battle/units/entity_base.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/life_skill_bar.h"
#include "battle/map/vfx_manager.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/ping_pong.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {
namespace {

constexpr Vec3 kCentreLift{0, 2, 0};
// A sprite 500 pixels high puts the origin of a shot 3 units above the entity's position.
constexpr float kSpritePixelsPerShotHeight = 166.66666f;
constexpr float kLowHealth = 0.25f;

constexpr int kCharmVfxPriority = 10;
constexpr int kStunVfxPriority = 99;
constexpr float kStunVfxLift = 0.25f;  // of the sprite's height

constexpr float kFullFuel = 100;
constexpr float kFireRespite = 5;
constexpr Vec3 kFlameOffset{0, -1, 0};

// The share of the maximum HP that a poison or a fire takes each second.
struct DamageRate {
  StatAttack stat;
  float rate;
};

// The prm of AttackStatus sets how long a poison lasts, the table how strong it is: poison3 with 5
// becomes dbfPoison(5, 0.03).
constexpr DamageRate kPoisons[] = {{StatAttack::poison, 0.01f},  {StatAttack::poison1, 0.01f},
                                   {StatAttack::poison2, 0.02f}, {StatAttack::poison3, 0.03f},
                                   {StatAttack::poison5, 0.05f}, {StatAttack::poison7, 0.07f},
                                   {StatAttack::poison10, 0.1f}};
// A fire has no set length, so AttackStatus does not pass prm on for these.
constexpr DamageRate kFires[] = {{StatAttack::flare, 0.03f},
                                 {StatAttack::flare1, 0.01f},
                                 {StatAttack::flare3, 0.03f},
                                 {StatAttack::flare5, 0.05f},
                                 {StatAttack::flare10, 0.1f}};

}  // namespace

void EntityBase::setCurrentHP(float hp, float damage) {
  mCurrentHP = hp;
  LOG_INFO("current HP={} : {}", hp, damage);
  mLifeSkillBar->SetLifeDamageValue(hp / mMaxHP, damage / mMaxHP);
}

void EntityBase::EntityHeal(float healval, bool vfx, bool sound) {
  if (mCurrentHP >= mMaxHP) return;
  if (vfx) VFXManager::SetVFX(GetCenterPosition(), sound ? VFXOBJS::VBFF_HEAL : VFXOBJS::VBFF_HEAL_NOS);
  setCurrentHP(std::min(mMaxHP, mCurrentHP + healval), 0);
}

Vec3 EntityBase::GetPosition() const { return transform().Position(); }

Vec3 EntityBase::GetCenterPosition() const { return GetPosition() + kCentreLift; }

Vec3 EntityBase::ShotOrigin() const {
  const Sprite* sprite = mSpriteRenderer->sprite.get();
  return GetPosition() + Vec3{0, sprite ? sprite->size.y / kSpritePixelsPerShotHeight : 0, 0};
}

float EntityBase::SpriteHeight() const {
  const Sprite* sprite = mSpriteRenderer->sprite.get();
  return sprite ? sprite->Bounds().Height() * mSpriteRenderer->transform().WorldScale().y : 0;
}

void EntityBase::SetFlip(bool b) { mSpriteRenderer->flip_x = b; }

void EntityBase::SetActionDirection(const EntityBase& target) { SetFlip(target.GetPosition().x < GetPosition().x); }

bool EntityBase::IsRangedAttack(const EntityBase& target) const {
  return HexUtility::GetHexDistance(mColRow, target.mColRow) > 1;
}

void EntityBase::AttackStatus(StatAttack stat, float prm) {
  // The dbf methods check again for callers that reach them directly. Refusing here shows the
  // protection effect just once.
  if (CheckProtection()) return;
  if (stat == StatAttack::stun) dbfStun(prm);
  if (stat == StatAttack::charm) dbfCharm(prm);
  for (const DamageRate& poison : kPoisons) {
    if (poison.stat == stat) dbfPoison(prm, poison.rate);
  }
  for (const DamageRate& fire : kFires) {
    if (fire.stat == stat) dbfFlare(fire.rate);
  }
}

void EntityBase::dbfStun(float time) {
  if (CheckProtection()) return;
  // With a length factor of 1 and a resistance of 0.5, a stun of 2 seconds adds 1 second to what
  // is left.
  mStunTimer += mStunLen * time * mStatusRegist;
  LOG_INFO(" STAT スタン {} : {}", time, mStunLen * mStatusRegist);
  OnStunned();
}

void EntityBase::dbfPoison(float timer, float damage) {
  if (CheckProtection()) return;
  PutIsolateVfx(VFXOBJS::VFX_41_PoisonExplosion);
  // While a poison runs, an equal or weaker one is dropped and does not extend it. A stronger one
  // replaces strength and time together, even when its time is shorter. At 1000 maximum HP a share
  // of 0.03 is 30 HP a second.
  if (mPoisonTimer > 0 && mMaxHP * damage <= mPoison) return;
  mPoison = mMaxHP * damage;
  mPoisonTimer = mPoisonLen * timer * mStatusRegist;
  LOG_INFO(" STAT 毒 {} : {}", mPoison, mPoisonTimer);
}

void EntityBase::dbfFlare(float damage) {
  if (CheckProtection() || mFlareProctecion > 0) return;
  const float rate = mStatusRegist * damage * mFlareLen;
  const float per_second = rate * mMaxHP;
  LOG_WARNING(" STAT 炎上 D= {} : {} : {}", rate, damage, mFlareFuel);
  if (per_second <= 0) return;
  // With a fuel of 40, about 40 in 100 attempts catch.
  if (Random::Value() * kFullFuel >= mFlareFuel) {
    LOG_WARNING(" 点火失敗 FUEL={}", mFlareFuel);
    return;
  }
  if (per_second <= mFlareDamage) return;
  PutIsolateVfx(VFXOBJS::VFX_49_SoftFireRedAA);
  mFlareDamage = per_second;
  mFlareParam = rate;
}

void EntityBase::dbfCharm(float time) {
  if (CheckProtection()) return;
  PutIsolateVfx(VFXOBJS::VFX_HeartHit);
  mCharmTimer = std::max(mCharmTimer, mStatusRegist * time);
  // A charm ends a running silence, however long that still had to go.
  mStatusSilence = 0;
  LOG_INFO(" STAT チャーム {}", mCharmTimer);
}

void EntityBase::dbfSilence(float time) {
  if (CheckProtection() || time < mStatusSilence) return;
  mStatusSilence = mStatusRegist * time;
  LOG_INFO(" STAT 沈黙 {}", mStatusSilence);
}

void EntityBase::SetStatusRegist(float reg, float StatusRegistLen) {
  // The smaller factor is the stronger resistance: 0.5 halves an ailment. An equal one is ignored
  // too, so it does not restart the time.
  if (reg >= mStatusRegist) return;
  mStatusRegist = reg;
  mStatusRegistTimer = StatusRegistLen;
}

bool EntityBase::CheckProtection() {
  if (mStatusProtect <= 0) return false;
  PutIsolateVfx(VFXOBJS::VFX_42_FeatherExplosion);
  return true;
}

StatAttack EntityBase::GetEntityStatus() const {
  if (IsStunned()) return StatAttack::stun;
  if (IsCharmed()) return StatAttack::charm;
  if (mPoisonTimer > 0) return StatAttack::poison;
  return IsBurning() ? StatAttack::flare : StatAttack::none;
}

void EntityBase::InitStatus() {
  mPoisonLen = mStunLen = mFlareLen = 1;
  mControlTimer = 0;
  mSecTimer = 1;
  second_pending_ = false;
  mStatusRegist = 1;
  mStatusRegistTimer = 0;
  mFlareFuel = kFullFuel;
  mFlareParam = mFlareDamage = mFlareProctecion = 0;
  // This also writes the sprite's colour, so mSpriteRenderer must be set before InitStatus runs.
  ClearAllBadStatus(0);
}

void EntityBase::ClearAllBadStatus(float p) {
  mStatusProtect = p;
  ClearPoison();
  ClearCharm();
  ClearStun();
}

void EntityBase::ClearPoison() {
  mPoison = mPoisonTimer = 0;
  mSpriteRenderer->color = Color::White();
  // The effect may belong to a stun or a charm that still runs. Its next update puts it back,
  // because the priority is 0 again.
  StopStatusVfx();
}

void EntityBase::ClearCharm() {
  mCharmTimer = 0;
  StopStatusVfx();
}

void EntityBase::ClearStun() {
  mStunTimer = 0;
  StopStatusVfx();
}

void EntityBase::CalcCharmTimer(float count) {
  mCharmTimer += count;
  if (mCharmTimer <= 0) ClearCharm();
}

void EntityBase::CopyAilmentsTo(EntityBase& other) const {
  // Poison and fire go over as HP a second and are not rescaled to the other's maximum HP. Stun,
  // charm, silence and resistance stay behind.
  other.mPoison = mPoison;
  other.mPoisonTimer = mPoisonTimer;
  other.mStatusProtect = mStatusProtect;
  other.mFlareFuel = mFlareFuel;
  other.mFlareParam = mFlareParam;
  other.mFlareDamage = mFlareDamage;
  other.mFlareProctecion = mFlareProctecion;
}

bool EntityBase::ProcessStatus(float dt) {
  mControlTimer += dt;
  mSecTimer -= dt;
  if (mSecTimer <= 0) {
    // Adding 1 instead of setting it keeps the overshoot, so the seconds do not drift.
    mSecTimer += 1;
    second_pending_ = true;
  }
  mStatusProtect = std::max(0.0f, mStatusProtect - dt);
  if (IsCharmed()) {
    // The effect comes before the countdown. The other way round, a charm that ends in this frame
    // would get its effect back after ClearCharm had removed it.
    AddStatusVfx(VFXOBJS::VFX_HeartStream, kCharmVfxPriority);
    CalcCharmTimer(-dt);
  }

  const bool step_due = mControlTimer >= StatTimeResolution;
  if (step_due) {
    // A second rarely ends on the very frame of a step, so its end waits for the next one.
    const bool new_second = std::exchange(second_pending_, false);
    StepPoison(new_second);
    StepFire(new_second);
    StepTimers();
    // The rest is carried over: a frame of 0.25 seconds runs one step and leaves 0.15, so the next
    // frame steps again.
    mControlTimer -= StatTimeResolution;
  }
  mSpriteRenderer->color = StatusTint();
  return step_due;
}

void EntityBase::StepPoison(bool new_second) {
  if (mPoisonTimer <= 0) return;
  if (new_second) PutIsolateVfx(VFXOBJS::VFX_41_PoisonExplosion);
  ApplyDamage(mPoison * StatTimeResolution);
  mPoisonTimer = std::max(0.0f, mPoisonTimer - mControlTimer);
}

void EntityBase::StepFire(bool new_second) {
  if (!IsBurning()) {
    // Fuel comes back at 1 a second, so a fire that left 90 needs 10 seconds without burning
    // before the next is sure to find it full.
    mFlareFuel = std::min(mFlareFuel + StatTimeResolution, kFullFuel);
    mFlareProctecion = std::max(0.0f, mFlareProctecion - StatTimeResolution);
    return;
  }
  ApplyDamage(mFlareDamage * StatTimeResolution);
  mFlareFuel -= StatTimeResolution;
  // At a fuel of 60 about 40 in 100 steps put the fire out, so fires on low fuel are short. The
  // respite then keeps new ones from catching.
  if (mFlareFuel < 0 || Random::Value() * kFullFuel > mFlareFuel) {
    LOG_WARNING(" 消火しました F= {}", mFlareFuel);
    mFlareProctecion = kFireRespite;
    mFlareParam = mFlareDamage = 0;
  }
  if (new_second) {
    PutIsolateVfx(VFXOBJS::VFX_49_SoftFireRedAA, kFlameOffset);
    flareExpansion();
  }
}

void EntityBase::StepTimers() {
  if (IsSilenced()) mStatusSilence -= mControlTimer;
  if (mStatusRegistTimer > 0) {
    mStatusRegistTimer = std::max(0.0f, mStatusRegistTimer - mControlTimer);
    // The clamp above ends at exactly 0, which makes this comparison reliable.
    if (mStatusRegistTimer == 0) mStatusRegist = 1;
  }
}

Color EntityBase::StatusTint() const {
  // Near death hides the fire's tint, and fire hides the poison's. At a pulse of 0 near death is
  // pure red, while fire keeps a green of 0.25 and looks more orange.
  const bool near_death = getHPPercent() < kLowHealth && IsThisUnit();
  if (!near_death && !IsBurning() && mPoisonTimer <= 0) return Color::White();
  const float pulse = PingPong(Time::Now(), /*period=*/2);
  if (near_death) return {1, pulse, pulse};
  if (IsBurning()) return {1, 0.75f * pulse + 0.25f, pulse};
  return {pulse, 1, pulse};
}

float EntityBase::ProcessStunTimer(float dt) {
  if (!IsStunned()) return 0;
  mStunTimer -= dt;
  if (IsStunned()) {
    AddStatusVfx(VFXOBJS::VFX_STUN, kStunVfxPriority);
  } else {
    // Sets the timer to 0, so the caller does not get a negative rest.
    ClearStun();
  }
  return mStunTimer;
}

void EntityBase::PutIsolateVfx(VFXOBJS v, Vec3 vpos) { VFXManager::SetVFX(GetCenterPosition() + vpos, v, false); }

void EntityBase::AddStatusVfx(VFXOBJS v, int vprio) {
  // Meant to be called each frame while the ailment lasts: the same priority only moves the effect
  // along, and a lower one is ignored.
  if (vprio < mVfxPrio) return;
  Vec3 position = GetCenterPosition();
  if (v == VFXOBJS::VFX_STUN) position.y += SpriteHeight() * kStunVfxLift;
  if (vprio == mVfxPrio) {
    if (mStatusVfx) mStatusVfx->transform().SetWorldPosition(position);
    return;
  }
  StopStatusVfx();
  mStatusVfx = VFXManager::SetVFX(position, v);
  mVfxPrio = vprio;
}

void EntityBase::StopStatusVfx() {
  if (mStatusVfx) mStatusVfx->Destroy();
  mStatusVfx = nullptr;
  mVfxPrio = 0;
}

void EntityBase::ShowFadeOut(float time_left) {
  // The square darkens the sprite faster than it fades: at 0.5 the shade is 0.25 and the opacity
  // still 0.5.
  const float shade = time_left * time_left;
  mSpriteRenderer->color = {shade, shade, shade, time_left};
}

}  // namespace hexwatch
