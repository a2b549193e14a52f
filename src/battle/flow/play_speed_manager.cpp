/*
 * Turns the chosen speed, the slow-motion flag and the tutorial flag into the one multiplier that
 * UpdateManager applies to frame time. The choice is kept in mGameSpeed, apart from the
 * multiplier, so a pause can set time to 0 and UnSetPauseSpeed can still bring the choice back.
 * Slow motion goes before the chosen speed.
 */
#include "battle/flow/play_speed_manager.h"

#include "battle/flow/battle_scene.h"
#include "battle/flow/pause_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/input/input_manager.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

constexpr float kSlowMotion = 0.1f;

GAME_SPEED GetNextToggleMode(GAME_SPEED mode) {
  return mode == GAME_SPEED::x1PLAY ? GAME_SPEED::x2PLAY : GAME_SPEED::x1PLAY;
}

}  // namespace

void PlaySpeedManager::OnCreate() {
  BattleInstances::Claim(this);
  mButton->on_click.Add({this, &PlaySpeedManager::TogglePlaySpeed});
  SetupManager::RegisterSetupMethod(&PlaySpeedManager::Setup);
}

void PlaySpeedManager::Setup() {
  if (instance()) instance()->setGameSpeed(GAME_SPEED::x1PLAY, true);
}

void PlaySpeedManager::setGameSpeed(GAME_SPEED mode, bool force) {
  // Returns before the mode is stored, so a refused request does not take effect later.
  if (!force && BattleScene::instance()->GetPlayStat() != BattlePlayStat::IN_GAME) return;
  mGameSpeed = mode;
  const auto apply = [this](float multiplier, const std::shared_ptr<Sprite>& picture) {
    UpdateManager::SetSpeedMultiplier(multiplier);
    mImgButton->SetSprite(picture);
  };
  if (mode == GAME_SPEED::x1PLAY) apply(1, mSprX1Play);
  if (mode == GAME_SPEED::x2PLAY) apply(2, mSprX2Play);
  if (mode == GAME_SPEED::x4PLAY) apply(4, mSprX4Play);
}

void PlaySpeedManager::TogglePlaySpeed() {
  if (mIsSlow || PauseManager::instance()->IsPaused()) return;
  SAudio::PlaySE(se_name::kSelect);
  setGameSpeed(GetNextToggleMode(mGameSpeed), false);
  InputManager::Consume();
}

void PlaySpeedManager::SetPauseSpeed() { UpdateManager::SetSpeedMultiplier(0); }

void PlaySpeedManager::UnSetPauseSpeed(bool force) {
  // Slow motion skips the play state check below: the multiplier becomes 0.1, or 0 in a tutorial,
  // whatever the state.
  if (mIsSlow) return UpdateManager::SetSpeedMultiplier(mInTutorial ? 0 : kSlowMotion);
  setGameSpeed(mGameSpeed, force);
}

void PlaySpeedManager::ResumeUnlessPaused() {
  if (!PauseManager::instance()->IsPaused()) UnSetPauseSpeed(false);
}

void PlaySpeedManager::SetSlow(bool on) {
  // Stored even during a pause; the multiplier follows when the pause ends.
  mIsSlow = on;
  ResumeUnlessPaused();
}

}  // namespace hexwatch
