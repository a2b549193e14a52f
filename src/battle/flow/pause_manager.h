// The pause button and the pause screen. A pause is a speed of 0: the play state stays as it is and the frame
// dispatcher runs on, so whatever answers touches asks IsPaused first.
#pragma once

#include <memory>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class Image;
struct Sprite;

class PauseManager : public Component {
 public:
  static PauseManager* instance() { return BattleInstances::PauseManagerI(); }

  bool IsPaused() const { return mPaused; }
  // Does nothing until the start banner is over.
  void TogglePause();
  void SetPause();
  void UnSetPause();
  // These leave the button and the screen as they are.
  void SetPauseOnly();
  void UnSetPauseOnly();

  Handle<Button> mButton;
  Handle<Image> mImgButton;
  Handle<GameObject> mPauseScreen;
  std::shared_ptr<Sprite> mSprPauseButton;
  std::shared_ptr<Sprite> mSprPlayButton;
  FIELDS(mButton, mImgButton, mPauseScreen, mSprPauseButton, mSprPlayButton)

 private:
  void OnCreate() override;
  void ShowPaused(bool paused);

  bool mPaused = false;
};

}  // namespace hexwatch
