/*
 * Waits for the units' animations, then moves the banner in from one side, holds it and moves it
 * out at the other. PlaceBanner works out both position and opacity from the time that separates
 * the banner from the middle, so both sweeps share one curve.
 */
#include "battle/overlays/win_game.h"

#include "battle/flow/battle_mode.h"
#include "battle/units/unit_entity_manager.h"
#include "engine/motion/ease.h"
#include "engine/ui/base/graphic.h"

namespace hexwatch {
namespace {

// Limits the wait for the animations, so one that doesn't end can't hold up the victory.
constexpr float kLongestPoseSeconds = 8;
constexpr float kRestSeconds = 2;

}  // namespace

void WinGame::OnCreate() {
  if (BattleInstances::Claim(this)) LOG_INFO("instance: {}", object().Path());
}

void WinGame::ResetUI() {
  mFinished = false;
  mObjGroup->SetActive(false);
}

void WinGame::PlaceBanner(float away, float side) {
  // With 0.6 seconds away and a side of -1, the banner is at x -25 and its background transparent.
  // At 0 seconds it is in the middle and opaque.
  const float eased = Eased(Ease::InOutQuart, Clamp01(away / SCROLL_TIME));
  mSprBG->SetAlpha(1 - eased);
  Transform& banner = mObjMovingGroup->transform();
  banner.SetAnchoredPosition({eased * side * SCROLL_DISTANCE, banner.Position().y});
}

Routine WinGame::Play() {
  BattleMode::instance()->ChangeSubModeBattle();
  for (float left = kLongestPoseSeconds; left > 0 && !UnitEntityManager::instance()->IsAllAnimationFinished();
       left -= Time::Delta()) {
    co_await NextFrame();
  }
  co_await WaitSeconds(kRestSeconds);

  mGameWinScreenVFX->SetActive(true);
  mObjGroup->SetActive(true);
  // Time left of the scroll, counted down by each frame's time.
  float left = SCROLL_TIME;
  while (left > 0) {
    PlaceBanner(left, -1);
    co_await NextFrame();
    left -= Time::Delta();
  }
  co_await WaitSeconds(kRestSeconds);
  // Adds to the remainder instead of replacing it, so a frame that overran carries over: -0.01
  // becomes 0.59.
  left += SCROLL_TIME;
  while (left > 0) {
    PlaceBanner(SCROLL_TIME - left, 1);
    co_await NextFrame();
    left -= Time::Delta();
  }
  mObjGroup->SetActive(false);
  mFinished = true;
}

}  // namespace hexwatch
