// Runs the stage's event script, if it has one: it opens stories over the battle, waits for enemies and deployments,
// forces the player's hand and holds the end of the battle. Instructions that only set something run together in one
// frame; any other ends the frame's turn. Whatever a script switched is restored when it ends.
#pragma once

#include "battle/battle_instances.h"
#include "data/battle/battle_event_script.h"
#include "engine/scene/component.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class BattleEvent : public Component {
 public:
  static BattleEvent* instance() { return BattleInstances::BattleEventI(); }

  // Starts the script of the current stage.
  static void Setup();
  // It steps from the next frame in which the battle is in play, or just decided.
  void Run(BattleEventScript::Script script);

  // Opens a story over the battle, which runs on.
  void startFolioEvent(std::string scenario);
  bool IsFolioRunning() const { return mFolioRunning; }
  // The instruction that the script is at; none before it starts and after it ends.
  const BattleEventScript::Code* Awaiting() const;
  // What the open story points at on the field, as it last handed the battle a number; 0 when nothing.
  int StoryMark() const { return mFolioRunning ? mStoryMark : 0; }

  Handle<GameObject> mObjPlaySpeed;
  Handle<GameObject> mBtnPause;
  FIELDS(mObjPlaySpeed, mBtnPause)

 private:
  using Code = BattleEventScript::Code;

  // What follows an instruction.
  enum class Then { Continue, NextFrame, Wait, End };

  void OnCreate() override { BattleInstances::Claim(this); }
  void OnDestroy() override { offForcedAll(); }

  void updateMethod(float dt);
  void TakeStoryValue();
  Then execCode(const Code& ep);
  Then StartStory(const Code& ep);
  Then AwaitStoryEnd() const;
  static Then AwaitBattle(bool happened);
  static Then AwaitForcedPanel();
  Routine FolioKicker(std::string scenario);
  void endBattleEvent();
  static void offForcedAll();
  void showAllHeader(bool flag);

  BattleEventScript::Script mScriptData;
  std::size_t mPtrCode = 0;
  bool mFolioRunning = false;     // from the request for a story until its scene has gone
  Handle<SceneBase> mFolioScene;  // the open story, once it was seen active
  bool mEndEvent = false;
  int mStoryMark = 0;
};

}  // namespace hexwatch
