// The event scripts as they are authored. The content build writes them into the downloadable asset, which is all that
// the game reads.
#pragma once

#include "data/battle/battle_event_script.h"

namespace hexwatch {

struct BattleEventScriptData {
  // The first battle, which teaches deploying.
  static BattleEventScript::Script Tutorial_000();
  // A guest battle, told as it goes.
  static BattleEventScript::Script Tutorial_100();
  static BattleEventScript::ScriptsByStage DataList();
};

}  // namespace hexwatch
