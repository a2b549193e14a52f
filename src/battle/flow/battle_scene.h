// The root of the scene "Battle". It steps the frame dispatcher and the play state, which every part of the battle
// reads, switches the music, tells the server that the player is still there, and hands the outcome to the result
// scene. Two locks can hold the play state: one for the set-up and the overlays, one for an event script.
#pragma once

#include "battle/battle_instances.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

enum class BattlePlayStat {
  INIT = 0,      // being set up; nothing is dispatched
  IN_START = 1,  // the start banner shows
  IN_GAME = 2,
  WIN = 3,           // decided, not yet shown
  WIN_WAIT = 4,      // the overlay and the jingle play
  WIN_END = 5,       // handed over to the result scene
  LOSE = 6,          // decided or given up, not yet shown
  LOSE_WAIT = 7,     // the overlay fades in
  LOSE_TAPWAIT = 8,  // the overlay waits for a tap
  LOSE_END = 9,      // handed over to the result scene
  TOOLMODE = 10,
  END = 99,
};

class BattleScene : public SceneBase {
 public:
  static BattleScene* instance() { return BattleInstances::BattleSceneI(); }

  BattlePlayStat GetPlayStat() const { return mPlayStat; }
  void SetPlayStat(BattlePlayStat state) { mPlayStat = state; }

  void UnlockNextPlayState() { mLockNextPlayState = false; }
  void SetLockNextPlayStateByEvent(bool flag) { mLockNextPlayStateByEvent = flag; }
  // An event script's open story holds the play state too, since it has switched the battle's input off.
  bool IsLockedNextPlayState() const;

  // The empty name asks for the chapter's battle music.
  void PlayPlayBGM(std::string name, bool loop);
  // Until the track asked for last has started; the outcome is handed over only after.
  bool IsMusicSwitching() const { return mSoundCallBackExist; }
  void ActiveMainCamera();

 private:
  bool isControlBGM() override { return false; }
  std::string getBgmName() override;
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;

  void LeaveWaitingState();
  bool IsOutcomeShown() const;
  void OnMusicSwitched();
  void KickHeartBeat();
  void SetCommonSendData(bool lose);
  void MoveToNextScene();

  BattlePlayStat mPlayStat = BattlePlayStat::INIT;
  bool mLockNextPlayState = true;
  bool mLockNextPlayStateByEvent = false;
  Handle<GameObject> mObjMainCamera;
  std::string mBeforeMusic;
  std::string mSetMusic;
  bool mSoundCallBackExist = false;  // a switch of music is under way
  float mALiveTimer = 0;             // until the next keep-alive
};

}  // namespace hexwatch
