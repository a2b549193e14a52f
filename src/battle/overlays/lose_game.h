// The defeat overlay. The field fades away while the battle plays on; then that is stopped, and a prompt waits for a
// tap.
#pragma once

#include "battle/overlays/non_canvas_ui_manager.h"

namespace hexwatch {

class Graphic;

class LoseGame : public INonCanvasUI {
 public:
  static LoseGame* instance() { return BattleInstances::LoseGameI(); }

  void ResetUI() override;
  void StartUI() override { StartRoutine(Play()); }

  Handle<GameObject> mObjGroup;
  Handle<Graphic> mSprBG;
  Handle<Graphic> mSprLose;
  Handle<Graphic> mTmpTap;
  FIELDS(mObjGroup, mSprBG, mSprLose, mTmpTap)

 private:
  void OnCreate() override;
  Routine Play();
  void SetFade(float fade);
};

}  // namespace hexwatch
