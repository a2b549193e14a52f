// The root of the scene "Battle". It holds the play state, which every part of the battle reads.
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

 private:
  BattlePlayStat mPlayStat = BattlePlayStat::INIT;
};

}  // namespace hexwatch
