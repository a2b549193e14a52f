// The root of each tool's scene: it fades in and out like any scene, shows the tool's panel and, for the developer
// window, opens the common scene's panel over itself.
#pragma once

#include "framework/scene/scene_base.h"

namespace hexwatch {

class UIBase;

class ToolScene : public SceneBase {
 public:
  bool show_debug_window = false;
  OptionalHandle<UIBase> show_panel;  // a panel that hides itself when made, shown when the scene is ready
  FIELDS(show_debug_window, show_panel)

 private:
  bool readyScene() override;
  bool endScene() override;
};

}  // namespace hexwatch
