/*
 * Keeps the paused flag, the button's picture and the pause screen in step, and leaves the
 * stopping and restarting of time to PlaySpeedManager.
 */
#include "battle/flow/pause_manager.h"

#include "battle/flow/play_speed_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/overlays/start_game.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/s_audio.h"

namespace hexwatch {

void PauseManager::OnCreate() {
  BattleInstances::Claim(this);
  mButton->on_click.Add({this, &PauseManager::TogglePause});
  // A pause left over when set-up runs is lifted, picture and screen included.
  SetupManager::RegisterSetupMethod({this, &PauseManager::UnSetPause});
}

void PauseManager::TogglePause() {
  if (!StartGame::instance()->IsUIFinished()) return;
  SAudio::PlaySE(se_name::kSelect);
  mPaused ? UnSetPause() : SetPause();
}

void PauseManager::SetPause() {
  // After SetPauseOnly the flag is already up, so this returns without showing the pause screen.
  if (mPaused) return;
  ShowPaused(true);
  SetPauseOnly();
}

void PauseManager::UnSetPause() {
  ShowPaused(false);
  UnSetPauseOnly();
}

void PauseManager::SetPauseOnly() {
  mPaused = true;
  PlaySpeedManager::instance()->SetPauseSpeed();
}

void PauseManager::UnSetPauseOnly() {
  mPaused = false;
  PlaySpeedManager::instance()->UnSetPauseSpeed(false);
}

void PauseManager::ShowPaused(bool paused) {
  mImgButton->SetSprite(paused ? mSprPlayButton : mSprPauseButton);
  mPauseScreen->SetActive(paused);
}

}  // namespace hexwatch
