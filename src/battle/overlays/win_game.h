// The victory overlay. Once the units have struck their poses, a banner sweeps in from the left, rests, and sweeps on.
#pragma once

#include "battle/overlays/non_canvas_ui_manager.h"

namespace hexwatch {

class Graphic;

class WinGame : public INonCanvasUI {
 public:
  static constexpr float SCROLL_TIME = 0.6f;
  static constexpr float SCROLL_DISTANCE = 25;

  static WinGame* instance() { return BattleInstances::WinGameI(); }

  void ResetUI() override;
  void StartUI() override { StartRoutine(Play()); }

  Handle<GameObject> mObjGroup;
  Handle<GameObject> mObjMovingGroup;
  Handle<GameObject> mGameWinScreenVFX;
  Handle<Graphic> mSprBG;
  FIELDS(mObjGroup, mObjMovingGroup, mGameWinScreenVFX, mSprBG)

 private:
  void OnCreate() override;
  Routine Play();
  // `away` is in seconds of the sweep from the middle, and `side` is -1 or 1.
  void PlaceBanner(float away, float side);
};

}  // namespace hexwatch
