// The banner before a battle. It keeps the screen black until the battle's pictures have loaded, names the chapter, and
// then gives way to the field.
#pragma once

#include "battle/overlays/non_canvas_ui_manager.h"

namespace hexwatch {

class Graphic;
class RichText;

class StartGame : public INonCanvasUI {
 public:
  static StartGame* instance() { return BattleInstances::StartGameI(); }

  void ResetUI() override { mFinished = mConnected = false; }
  void StartUI() override { StartRoutine(Play()); }
  // Whether loading is over.
  bool IsConnected() const { return mConnected; }

  Handle<GameObject> mObjGroup;
  Handle<Graphic> mSprStartBG;
  Handle<Graphic> mSprLabelBG;
  Handle<Graphic> mSprBattleStart;
  Handle<Graphic> mSprEpisode;
  Handle<RichText> mTmpTitle;
  Handle<RichText> mTmpSubTitle;
  FIELDS(mObjGroup, mSprStartBG, mSprLabelBG, mSprBattleStart, mSprEpisode, mTmpTitle, mTmpSubTitle)

 private:
  void OnCreate() override;
  Routine Play();
  void NameChapter();
  void SetChapterAlpha(float alpha);

  bool mConnected = false;
};

}  // namespace hexwatch
