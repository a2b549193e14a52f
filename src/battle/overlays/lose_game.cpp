/*
 * Fades the defeat picture in over the running battle, pauses the battle and lets its play state
 * move on. Once that state is LOSE_TAPWAIT, the prompt pulses until NonCanvasUIManager has noted a
 * tap. Setting mFinished last tells the manager that the overlay is done.
 */
#include "battle/overlays/lose_game.h"

#include "battle/flow/battle_scene.h"
#include "battle/flow/pause_manager.h"
#include "engine/ui/base/graphic.h"

namespace hexwatch {
namespace {

// The lettering takes the first of these seconds.
constexpr float kFadeSeconds = 3;

}  // namespace

void LoseGame::OnCreate() {
  if (BattleInstances::Claim(this)) LOG_INFO("instance: {}", object().Path());
  ResetUI();
}

void LoseGame::ResetUI() {
  mFinished = false;
  mObjGroup->SetActive(false);
}

void LoseGame::SetFade(float fade) {
  mSprBG->SetAlpha(fade);
  // At a fade of 0.2 the background stands at 0.2 and the lettering at 0.6.
  mSprLose->SetAlpha(std::min(fade * kFadeSeconds, 1.0f));
}

Routine LoseGame::Play() {
  mTmpTap->SetColor(Color::Clear());
  mObjGroup->SetActive(true);
  for (float fade = 0; fade < 1; fade += Time::Delta() / kFadeSeconds) {
    SetFade(fade);
    co_await NextFrame();
  }
  // The loop ends without drawing the full value, so it is set here.
  SetFade(1);
  PauseManager::instance()->SetPauseOnly();
  BattleScene::instance()->UnlockNextPlayState();
  co_await NextFrame();
  co_await WaitUntil([] { return BattleScene::instance()->GetPlayStat() == BattlePlayStat::LOSE_TAPWAIT; });

  // Drops a tap made during the fade, which would otherwise dismiss the prompt at once.
  NonCanvasUIManager::instance()->ClearTapped();
  for (float time = 0; !NonCanvasUIManager::instance()->pTapped(); co_await NextFrame()) {
    // Pulses once a second: 0.5 at the start, 1 after half a second, then back to 0.5.
    const float grey = 1 - std::abs(Repeat(time += Time::Delta(), 1) - 0.5f);
    mTmpTap->SetColor({grey, grey, grey});
  }
  mTmpTap->SetColor(Color::Clear());
  mFinished = true;
}

}  // namespace hexwatch
