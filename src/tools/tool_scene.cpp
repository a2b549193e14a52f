/*
 * Holds a tool's scene back until its panel is ready, then shows the panel before fading in.
 */
#include "tools/tool_scene.h"

#include "framework/common/common_scene.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/fade_manager.h"

namespace hexwatch {

bool ToolScene::readyScene() {
  if (show_panel) {
    if (!show_panel->IsReadied()) return false;
    show_panel->Show();
  }
  FadeManager::In();
  return true;
}

bool ToolScene::endScene() { return FadeManager::IsOff(); }

void DebugWindowOpener::OnCreate() {
  GameObject* place = Common().debug_window;
  if (!place) return;
  // Clears the place first, so that no earlier window stays beside the new one.
  place->DestroyChildren();
  debug_window.Instantiate(place);
  place->SetActive(true);
}

}  // namespace hexwatch
