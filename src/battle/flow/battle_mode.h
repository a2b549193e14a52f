// What the player's touches mean at the moment.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

enum class BATTLE_MODE_GAME { GAME = 0, PANEL_SELECT = 1, UNIT_POSITION = 2, UNIT_DIRECTION = 3, UNIT_SELECT = 4 };

class BattleMode : public Component {
 public:
  static BattleMode* instance() { return BattleInstances::BattleModeI(); }

  BATTLE_MODE_GAME ModeGame() const { return mModeGame; }

 private:
  void OnCreate() override { BattleInstances::Claim(this); }

  BATTLE_MODE_GAME mModeGame = BATTLE_MODE_GAME::GAME;
};

}  // namespace hexwatch
