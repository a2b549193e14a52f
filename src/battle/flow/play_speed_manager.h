// Decides how fast battle time runs: the speed that the player chose, slow motion while a unit is in hand, or not at
// all. Nothing else sets the frame dispatcher's multiplier.
#pragma once

#include <memory>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class Image;
struct Sprite;

// The button goes back and forth between the first two.
enum class GAME_SPEED { x1PLAY = 0, x2PLAY = 1, x4PLAY = 2, max = 3 };

class PlaySpeedManager : public Component {
 public:
  static PlaySpeedManager* instance() { return BattleInstances::PlaySpeedManagerI(); }

  // Back to single speed, whatever the play state.
  static void Setup();
  // Without `force`, only while the battle is in play.
  void setGameSpeed(GAME_SPEED mode, bool force);
  void TogglePlaySpeed();

  // Stopping time keeps the chosen speed and the slow motion for when it runs again.
  void SetPauseSpeed();
  void UnSetPauseSpeed(bool force);
  void ResumeUnlessPaused();
  void SetSlow(bool on);

  // In a tutorial, slow motion stops time altogether.
  void StartTutorial() { mInTutorial = true; }
  void EndTutorial() { mInTutorial = false; }

  Handle<Button> mButton;
  Handle<Image> mImgButton;
  std::shared_ptr<Sprite> mSprX1Play;
  std::shared_ptr<Sprite> mSprX2Play;
  std::shared_ptr<Sprite> mSprX4Play;
  FIELDS(mButton, mImgButton, mSprX1Play, mSprX2Play, mSprX4Play)

 private:
  void OnCreate() override;

  GAME_SPEED mGameSpeed = GAME_SPEED::x1PLAY;
  bool mInTutorial = false;
  bool mIsSlow = false;
};

}  // namespace hexwatch
