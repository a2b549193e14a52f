// Plays one character's sprite animations. Its owner steps it with battle time, and the battle's rules wait on it: an
// attack is not shown again, and an enemy does not walk on, before the running pass has finished.
#pragma once

#include <memory>
#include <span>

#include "data/battle/character_animation_data.h"
#include "engine/core/handle.h"

namespace hexwatch {

class SpriteRenderer;

class CharacterAnimationComponent : public std::enable_shared_from_this<CharacterAnimationComponent> {
 public:
  static constexpr float NEXTFRAMETIME_NORMAL = 0.125f;
  static constexpr float NEXTFRAMETIME_DOWN = 0.35f;

  // Both empty the battle's list of players.
  // A battle's characters are drawn from the pages of one runtime atlas, between these two.
  static void InitCharacterAnimationComponent();
  static void FinalizeCharacterAnimationComponent();
  // Moves these pictures onto the battle's pages too; nothing outside a battle.
  static void ShareBattlePages(std::span<const std::shared_ptr<Sprite>> sprites);
  // Puts a character's pictures on the pages before it first shows, and keeps its data until the battle ends: a page
  // that changes is sent to the renderer again whole, which would pause the frame in which a new kind first appears.
  static void PrepareForBattle(std::shared_ptr<const CharacterAnimationData> data);

  // Nothing is drawn until an action is set. Without data the character has no actions.
  void InitAnimation(SpriteRenderer* sr, std::shared_ptr<const CharacterAnimationData> dat);

  // Asking for the running action changes nothing. False when the character does not have the action.
  bool SetActionStatus(AnimAction a, bool lastSkip = false);
  void SetActionStatusWithFlip(AnimAction a, bool flip);
  // The melee or the ranged attack, or the other one when the character has only that.
  void SetActionStatusAttack(bool ranged);
  // The last frame of this pass shows for a single step.
  void SetLastSkip(bool flag) { mLastSkip = flag; }

  // Advances by one frame at most; time that is left over is worked off in later calls.
  void UpdateAnimation(float dt);

  AnimAction Action() const { return mAction; }
  // Whether the action has played through once. DOWN counts as finished from its start.
  bool IsAnimationFinished() const { return mFinished; }
  float GetAnimationProgress() const;
  int GetLeftFrames() const { return mFrameLength - mFrameNo; }

  bool HaveSpecifiedAnimation(AnimAction a) const { return GetActionCount(a) >= 0; }
  bool HaveRangedAttack() const { return HaveSpecifiedAnimation(AnimAction::RANGED_ATK); }
  bool HaveMeLeeAttack() const { return HaveSpecifiedAnimation(AnimAction::MELEE_ATK); }
  // -1 and null for an action that the character does not have.
  int GetActionCount(AnimAction a) const { return mAnimData ? mAnimData->GetActionAnimLength(a) : -1; }
  std::shared_ptr<Sprite> GetActionSprite(AnimAction a, int frameNo) const;

 private:
  void FinishPass();
  void ShowFrame();

  std::shared_ptr<const CharacterAnimationData> mAnimData;
  Handle<SpriteRenderer> mSpriteRenderer;
  AnimAction mAction = AnimAction::NONE;
  float mNextFrameTime = NEXTFRAMETIME_NORMAL;
  float mIntervalTime = 0;  // left of the pause between two victory poses
  float mTimer = 0;
  float mSpeed = 0;
  int mFrameLength = 0;
  int mFrameNo = 0;
  bool mLoop = false;
  bool mLastSkip = false;
  bool mStopped = false;
  bool mFinished = false;
};

}  // namespace hexwatch
