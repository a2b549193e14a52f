/*
 * Steps through one visit by polling the fade and the scene queue, moving on by at most one stage
 * in each Update.
 */
#include "framework/scene/overlay_visit.h"

#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"

namespace hexwatch {

void OverlayVisit::Start(std::string scene_name, Params params, bool fade) {
  if (IsRunning()) return;
  scene_name_ = std::move(scene_name);
  params_ = std::move(params);
  fade_ = fade;
  if (fade_) FadeManager::Out();
  step_ = Step::WAIT_FADE_OUT;
}

bool OverlayVisit::Update() {
  switch (step_) {
    case Step::NONE:
      return false;
    case Step::WAIT_FADE_OUT:
      // Without a fade the scene is requested in the first Update. With one, the request waits
      // until the picture is fully hidden, so the change is not seen.
      if (fade_ && !FadeManager::IsOff()) return false;
      SceneManager::AddScene(scene_name_, params_);
      step_ = Step::WAIT_ACTIVE;
      return false;
    case Step::WAIT_ACTIVE:
      // A request that is still queued counts as active.
      if (SceneManager::IsActiveScene(scene_name_)) step_ = Step::WAIT_GONE;
      return false;
    case Step::WAIT_GONE:
      if (SceneManager::IsActiveScene(scene_name_)) return false;
      if (fade_) FadeManager::In();
      step_ = Step::NONE;
      return true;
  }
  return false;
}

}  // namespace hexwatch
