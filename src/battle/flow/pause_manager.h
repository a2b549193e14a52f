// Whether the player has paused the battle.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class PauseManager : public Component {
 public:
  static PauseManager* instance() { return BattleInstances::PauseManagerI(); }

  bool IsPaused() const { return mPaused; }

 private:
  void OnCreate() override { BattleInstances::Claim(this); }

  bool mPaused = false;
};

}  // namespace hexwatch
