/*
 * Starts the overlay that belongs to a mode and runs a routine beside it that watches for its end.
 * The overlay reports through its own mFinished, and the manager's flag of the same name follows
 * for the battle to poll. Only ResetUI clears the manager's flag, so it has to run between two
 * overlays if the second is to be waited for.
 */
#include "battle/overlays/non_canvas_ui_manager.h"

#include "battle/hud/unit_panel_holder.h"
#include "battle/overlays/lose_game.h"
#include "battle/overlays/start_game.h"
#include "battle/overlays/win_game.h"
#include "framework/input/input_manager.h"

namespace hexwatch {

INonCanvasUI* NonCanvasUIManager::OverlayOf(MODE mode) {
  switch (mode) {
    case MODE::STARTGAME:
      return StartGame::instance();
    case MODE::WINGAME:
      return WinGame::instance();
    case MODE::LOSEGAME:
      return LoseGame::instance();
    case MODE::NONE:
      break;
  }
  return nullptr;
}

void NonCanvasUIManager::OnCreate() {
  if (BattleInstances::Claim(this)) LOG_INFO("instance: {}", object().Path());
}

void NonCanvasUIManager::ResetUI() {
  mFinished = false;
  for (const MODE mode : {MODE::STARTGAME, MODE::WINGAME, MODE::LOSEGAME}) OverlayOf(mode)->ResetUI();
}

void NonCanvasUIManager::StartUI(MODE mode) {
  INonCanvasUI* overlay = OverlayOf(mode);
  if (!overlay) return;
  // Clears the flags of an earlier run, which would let Watch pass its waits at once.
  overlay->ResetUI();
  overlay->StartUI();
  StartRoutine(Watch(mode));
}

Routine NonCanvasUIManager::Watch(MODE mode) {
  if (mode == MODE::STARTGAME) {
    // The unit icons are set only once the start banner reports that loading is over.
    co_await WaitUntil([] { return StartGame::instance()->IsConnected(); });
    UnitPanelHolder::instance()->SetUnitPanelIcons();
  }
  co_await WaitUntil([&] { return OverlayOf(mode)->IsUIFinished(); });
  co_await NextFrame();
  mFinished = true;
}

void NonCanvasUIManager::NonCanvasUIInputProcess(const InputEventParams& event) {
  // Other touch phases are neither noted nor consumed here.
  if (event.TouchInfo() != TouchInfo::Ended) return;
  mTapped = true;
  event.Consume();
}

}  // namespace hexwatch
