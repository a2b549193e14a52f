/*
 * Fades in once readied. A button's name alone decides where to fade, and the scene lets itself
 * end only while the fade manager reports on or off.
 */
#include "scenes/story/interact/interact_present_scene.h"

#include "engine/ui/button.h"
#include "framework/scene/fade_manager.h"

namespace hexwatch {

bool InteractPresentScene::readyScene() {
  FadeManager::In();
  return true;
}

bool InteractPresentScene::endScene() { return FadeManager::IsOn() || FadeManager::IsOff(); }

void InteractPresentScene::ButtonClick(Button& button) {
  if (button.name() == "BackButton") FadeToScene(scene_name::kInteract);
  if (button.name() == "HomeButton") FadeToScene(scene_name::kHome);
}

}  // namespace hexwatch
