#include "battle/components.h"

#include "battle/flow/battle_game_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"

namespace hexwatch {

void RegisterBattleFlowComponents(ComponentRegistry& registry) {
  registry.Add<BattleGameManager, SetupManager, UpdateManager>();
}

}  // namespace hexwatch
