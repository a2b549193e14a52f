/*
 * Makes the classes of the battle's flow, with its event script and tutorial guide, known to the
 * component registry.
 */
#include "battle/components.h"

#include "battle/events/battle_event.h"
#include "battle/events/tutorial_guide.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/exit_view.h"
#include "battle/flow/pause_manager.h"
#include "battle/flow/play_speed_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void RegisterBattleFlowComponents(ComponentRegistry& registry) {
  // A new component of this group needs its name in this list and its header among the includes
  // above.
  registry.Add<BattleEvent, BattleGameManager, BattleMode, BattleScene, ExitView, PauseManager, PlaySpeedManager,
               SetupManager, TutorialGuide, UpdateManager>();
}

}  // namespace hexwatch
