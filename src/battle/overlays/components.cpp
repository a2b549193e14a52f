/*
 * Adds the component types of the battle's overlays and small views to the given registry, the
 * full-screen overlays with their manager first and the smaller views after them.
 */
#include "battle/components.h"

#include "battle/overlays/lose_game.h"
#include "battle/overlays/minor_views.h"
#include "battle/overlays/start_game.h"
#include "battle/overlays/win_game.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {

void RegisterBattleOverlayComponents(ComponentRegistry& registry) {
  registry.Add<NonCanvasUIManager, StartGame, WinGame, LoseGame>();
  registry.Add<FillScreen, WaveInformation, UIEnemyInfo, UIEnemyInfoIcon>();
}

}  // namespace hexwatch
