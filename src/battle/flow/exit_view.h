// Asks before a battle is given up. The battle stands still while the question shows; OK ends it as a defeat, and
// Cancel returns to it as it was, paused or not.
#pragma once

#include <vector>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class RichText;

class ExitView : public Component {
 public:
  static ExitView* instance() { return BattleInstances::ExitViewI(); }

  void SetEnableExitButton(bool on);
  // Only while the battle is in play.
  void ToggleExit();
  void DoExit();

  Handle<Button> mBtnExit;
  Handle<GameObject> mObjExitScreen;
  Handle<RichText> mTmpMessage;
  Handle<Button> mBtnOk;
  Handle<Button> mBtnCancel;
  std::vector<Handle<GameObject>> touchable_parts;  // of the HUD; hidden while the question shows
  FIELDS(mBtnExit, mObjExitScreen, mTmpMessage, mBtnOk, mBtnCancel, touchable_parts)

 private:
  void OnCreate() override;
  void exitButtonListener();
  void Setup();  // the question closed and not yet confirmed
  void Open();
  void Close();
  void showScreen(bool shown);

  bool mShowingScreen = false;
  bool mStartLoseFlag = false;
  bool mEnableExitButton = true;
  bool mPauseMode = false;  // the battle was paused before the question
};

}  // namespace hexwatch
