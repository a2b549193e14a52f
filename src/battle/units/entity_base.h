// What units and enemies share: a sprite with its animation, a life bar, a cell, HP and the status ailments. Ailments
// advance in steps of a tenth of a second and hurt through ApplyDamage, so an entity can die inside ProcessStatus.
// Destruction waits for the end of the step: a plain pointer to an entity is good until then, a Handle for longer.
#pragma once

#include <memory>

#include "battle/map/vfx_objs.h"
#include "battle/units/character_animation_component.h"
#include "data/battle/hex/cell.h"
#include "data/battle/stat_attack.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace hexwatch {

class LifeSkillBar;
class SpriteRenderer;

class EntityBase : public Component {
 public:
  static constexpr float StatTimeResolution = 0.1f;

  // Takes a hit whose size the attacker has worked out. `isFly` says that a projectile brought it. Answers the HP that
  // is left, 0 or less when the hit was lethal.
  virtual float ApplyDamage(float damage, bool isFly = false, EntityBase* caster = nullptr) = 0;
  virtual bool IsDead() const = 0;
  // Sets the neighbours of the entity's own side on fire.
  virtual void flareExpansion() = 0;
  virtual bool IsThisUnit() const { return false; }

  // HP.
  float MaxHP() const { return mMaxHP; }
  float CurrentHP() const { return mCurrentHP; }
  float getHPPercent() const { return mCurrentHP / mMaxHP; }  // 0 to 1
  // `damage` is what the bar shows as just lost.
  void setCurrentHP(float hp, float damage);
  void EntityHeal(float healval, bool vfx, bool sound);
  // Damage as a share of the maximum HP.
  float ApplyPercentDamage(float damage, bool isFly = false) { return ApplyDamage(mMaxHP * damage, isFly); }

  // Place and facing.
  Cell ColRow() const { return mColRow; }
  Vec3 GetPosition() const;
  Vec3 GetCenterPosition() const;
  // Where shots leave: some way up the sprite.
  Vec3 ShotOrigin() const;
  void SetFlip(bool b);
  void SetActionDirection(const EntityBase& target);
  // Whether the target is more than one cell away.
  bool IsRangedAttack(const EntityBase& target) const;
  const std::shared_ptr<CharacterAnimationComponent>& Anim() const { return mAnim; }

  // Ailments. A protected entity refuses all of them. Stuns add up; the others keep the stronger of old and new.
  void AttackStatus(StatAttack stat, float prm);
  void dbfStun(float time);
  // `damage` is the share of the maximum HP that is lost each second.
  void dbfPoison(float timer, float damage);
  void dbfFlare(float damage);
  void dbfCharm(float time);
  void dbfSilence(float time);
  // Ailments are scaled by `reg` for a while. A weaker resistance never replaces a stronger one.
  void SetStatusRegist(float reg, float StatusRegistLen);
  // Whether the entity is protected, which it shows.
  bool CheckProtection();
  // Ends poison, charm and stun, but not fire or silence, and protects for `p` seconds.
  void ClearAllBadStatus(float p);
  void ClearPoison();
  void ClearCharm();
  void ClearStun();
  // Lengthens the charm, or with a negative count shortens it.
  void CalcCharmTimer(float count);

  // The worst ailment: stun, charm, poison or flare.
  StatAttack GetEntityStatus() const;
  bool IsStunned() const { return mStunTimer > 0; }
  bool IsCharmed() const { return mCharmTimer > 0; }
  bool IsSilenced() const { return mStatusSilence > 0; }
  bool IsBurning() const { return mFlareDamage > 0; }
  bool UnControlUnit() const { return IsCharmed() || IsStunned(); }

  float pStunTimer() const { return mStunTimer; }
  float pCharmTimer() const { return mCharmTimer; }
  float pPoison() const { return mPoison; }
  float pPoisonTimer() const { return mPoisonTimer; }
  float pStatusProtect() const { return mStatusProtect; }
  float pFlareFuel() const { return mFlareFuel; }
  float pFlareParam() const { return mFlareParam; }
  float pFlareDamage() const { return mFlareDamage; }
  // Factors on the chance of an instant kill, a charm and a fire.
  float pHitmanRate() const { return mHitmanRate; }
  float pCharmRate() const { return mCharmRate; }
  float pFlareLen() const { return mFlareLen; }

  // Whether the battle does not count this entity's death.
  bool NoCountUnit() const { return mNoCountUnit; }
  void SetNoCountUnit(bool no_count) { mNoCountUnit = no_count; }

  // A one-shot effect at the entity's centre.
  void PutIsolateVfx(VFXOBJS v, Vec3 vpos = {});

  Handle<SpriteRenderer> mSpriteRenderer;
  Handle<LifeSkillBar> mLifeSkillBar;
  FIELDS(mSpriteRenderer, mLifeSkillBar)

 protected:
  virtual void OnStunned() {}

  // Back to perfect health, except for silence.
  void InitStatus();
  // Call once a frame. Runs one status step at most, and answers whether it did.
  bool ProcessStatus(float dt);
  // Answers the stun time that is left.
  float ProcessStunTimer(float dt);
  // The one looping effect that follows the entity. A higher priority replaces it.
  void AddStatusVfx(VFXOBJS v, int vprio);
  void StopStatusVfx();
  // Darkens the sprite and lets it vanish as `time_left` runs from 1 to 0.
  void ShowFadeOut(float time_left);
  // Hands poison, protection and fire to the entity that takes this one's place.
  void CopyAilmentsTo(EntityBase& other) const;

  std::shared_ptr<CharacterAnimationComponent> mAnim = std::make_shared<CharacterAnimationComponent>();
  Vec3 mLifeSkillBarPos;
  Cell mColRow;
  float mMaxHP = 0;
  float mCurrentHP = 0;

  float mHitmanRate = 0;
  float mCharmRate = 0;
  float mPoisonLen = 0;  // scales the length of poisons
  float mStunLen = 0;    // scales the length of stuns
  float mFlareLen = 0;   // scales the strength of fires

 private:
  void StepPoison(bool new_second);
  void StepFire(bool new_second);
  void StepTimers();
  Color StatusTint() const;
  float SpriteHeight() const;

  bool mNoCountUnit = false;
  Handle<GameObject> mStatusVfx;
  int mVfxPrio = 0;

  float mControlTimer = 0;       // gathered toward the next status step
  float mSecTimer = 1;           // counts each second down
  bool second_pending_ = false;  // a second has ended since the last status step

  float mStatusRegist = 1;
  float mStatusRegistTimer = 0;
  float mStatusProtect = 0;
  float mStatusSilence = 0;
  float mStunTimer = 0;
  float mCharmTimer = 0;
  float mPoison = 0;  // HP a second
  float mPoisonTimer = 0;
  float mFlareFuel = 0;    // 0 to 100: the chance in percent that a fire catches, and that it lasts another step
  float mFlareParam = 0;   // share of the maximum HP a second
  float mFlareDamage = 0;  // HP a second
  float mFlareProctecion = 0;
};

}  // namespace hexwatch
