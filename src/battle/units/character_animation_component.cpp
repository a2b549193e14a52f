/*
 * Plays a unit's actions frame by frame on its sprite renderer, and gathers the sprites in an
 * atlas that is open only between the battle's Init and Finalize calls. SetActionStatus starts an
 * action, UpdateAnimation steps through it, and FinishPass decides what follows the last frame:
 * another pass, a pause, a stop or IDLE.
 */
#include "battle/units/character_animation_component.h"

#include "battle/units/character_animation_list_viewer.h"
#include "data/battle/character_animation_data.h"
#include "engine/core/instances.h"
#include "engine/render/runtime_atlas.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {
namespace {

constexpr float kWinPause = 3;

// One for each engine, in its `Instances`: the GPU's copies of the pages go with the engine's renderer, and a new
// engine starts outside a battle.
struct BattlePages {
  RuntimeAtlas atlas;
  std::vector<std::shared_ptr<const CharacterAnimationData>> prepared;
  bool open = false;
};

// Null outside a battle.
BattlePages* OpenPages() {
  BattlePages* pages = FindShared<BattlePages>();
  return pages && pages->open ? pages : nullptr;
}

// Both ends of a battle empty everything, and only the open flag differs.
void ResetPages(bool open) {
  if (auto* viewer = CharacterAnimationListViewer::instance()) viewer->Clear();
  BattlePages& pages = Shared<BattlePages>();
  pages.atlas.Clear();
  pages.prepared.clear();
  pages.open = open;
}

}  // namespace

void CharacterAnimationComponent::InitCharacterAnimationComponent() { ResetPages(true); }

void CharacterAnimationComponent::FinalizeCharacterAnimationComponent() { ResetPages(false); }

void CharacterAnimationComponent::ShareBattlePages(std::span<const std::shared_ptr<Sprite>> sprites) {
  if (BattlePages* pages = OpenPages()) pages->atlas.Add(sprites);
}

void CharacterAnimationComponent::PrepareForBattle(std::shared_ptr<const CharacterAnimationData> data) {
  BattlePages* pages = OpenPages();
  // Data counts as prepared by pointer, so the same object is added once, while a second load of
  // equal content would be added again.
  if (!data || !pages || std::ranges::count(pages->prepared, data) > 0) return;
  pages->atlas.Add(data->Sprites());
  pages->prepared.push_back(std::move(data));
}

void CharacterAnimationComponent::InitAnimation(SpriteRenderer* sr, std::shared_ptr<const CharacterAnimationData> dat) {
  mSpriteRenderer = sr;
  mAnimData = std::move(dat);
  // Makes the next SetActionStatus start afresh, even for the action that was playing before.
  mAction = AnimAction::NONE;
  if (mAnimData) ShareBattlePages(mAnimData->Sprites());
  if (auto* viewer = CharacterAnimationListViewer::instance()) viewer->Add(weak_from_this().lock());
}

bool CharacterAnimationComponent::SetActionStatus(AnimAction a, bool lastSkip) {
  // Repeating the current action does not restart it.
  if (a == mAction) return true;
  // Set before the check below, so DOWN counts as finished even for a unit that has no such
  // animation and goes on showing its old action.
  mFinished = a == AnimAction::DOWN;
  mNextFrameTime = a == AnimAction::DOWN ? NEXTFRAMETIME_DOWN : NEXTFRAMETIME_NORMAL;
  if (!HaveSpecifiedAnimation(a)) return false;

  // The time gathered toward the next frame carries over into the new action.
  mAction = a;
  mFrameNo = 0;
  mFrameLength = GetActionCount(a);
  mSpeed = mAnimData->GetActionAnimSpeed(a);
  mLoop = mAnimData->GetActionAnimIsLoop(a);
  mLastSkip = lastSkip;
  mIntervalTime = 0;
  mStopped = false;
  ShowFrame();
  return true;
}

void CharacterAnimationComponent::SetActionStatusWithFlip(AnimAction a, bool flip) {
  SetActionStatus(a);
  if (mSpriteRenderer) mSpriteRenderer->flip_x = flip;
}

void CharacterAnimationComponent::SetActionStatusAttack(bool ranged) {
  // Falls back on the other attack when the wanted one is missing: a melee attack by a unit with
  // only a ranged one plays RANGED_ATK.
  const bool play_ranged = ranged ? HaveRangedAttack() : !HaveMeLeeAttack();
  SetActionStatus(play_ranged ? AnimAction::RANGED_ATK : AnimAction::MELEE_ATK);
}

void CharacterAnimationComponent::UpdateAnimation(float dt) {
  if (mStopped) return;
  if (mIntervalTime > 0) {
    mIntervalTime -= dt;
    return;
  }
  mTimer += mSpeed * dt;
  if (mTimer < mNextFrameTime) return;

  // At most one frame passes in a call, and the rest is kept. With frames of 0.1, a timer at 0.25
  // shows one frame and leaves 0.15 for the next call.
  mTimer -= mNextFrameTime;
  if (++mFrameNo >= mFrameLength) {
    FinishPass();
    if (mStopped || mIntervalTime > 0) return;  // The last frame stays on screen.
  }
  ShowFrame();
  // Fills the timer in advance, so that the next update ends the pass instead of holding this
  // frame for its full time.
  if (mLastSkip && GetLeftFrames() == 1) mTimer += mNextFrameTime;
}

void CharacterAnimationComponent::FinishPass() {
  mLastSkip = false;
  mFinished = true;
  // The loop flag is tested first and so outranks the special cases of WIN and DOWN. IDLE repeats
  // even without it, having nothing to fall back to.
  if (mLoop || mAction == AnimAction::IDLE) {
    mFrameNo = 0;
  } else if (mAction == AnimAction::WIN) {
    mFrameNo = 0;
    mIntervalTime = kWinPause;
  } else if (mAction == AnimAction::DOWN || !HaveSpecifiedAnimation(AnimAction::IDLE)) {
    mStopped = true;
  } else {
    // This also puts mFinished back to false and shows the first frame of IDLE.
    SetActionStatus(AnimAction::IDLE);
  }
}

void CharacterAnimationComponent::ShowFrame() {
  if (mSpriteRenderer) mSpriteRenderer->sprite = GetActionSprite(mAction, mFrameNo);
}

// Half-way through the third of 8 frames it is (0.5 + 2) / 8, about 0.31.
float CharacterAnimationComponent::GetAnimationProgress() const {
  if (mFrameLength <= 0) return 0;
  return (mTimer / mNextFrameTime + static_cast<float>(mFrameNo)) / static_cast<float>(mFrameLength);
}

std::shared_ptr<Sprite> CharacterAnimationComponent::GetActionSprite(AnimAction a, int frameNo) const {
  return mAnimData ? mAnimData->GetActionAnimSprite(a, frameNo) : nullptr;
}

}  // namespace hexwatch
