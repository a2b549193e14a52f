// A page of presents and episodes that stands on its own. No scene opens it; its back button leads to "Interact" and
// its home button to "Home", and its other buttons do nothing yet.
#pragma once

#include "framework/scene/scene_base.h"

namespace hexwatch {

class Button;

class InteractPresentScene : public SceneBase {
 public:
  void ButtonClick(Button& button);

 private:
  bool readyScene() override;
  bool endScene() override;
};

}  // namespace hexwatch
