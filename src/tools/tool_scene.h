// The root of each tool's scene: it fades in and out like any scene and shows the tool's panel.
#pragma once

#include "engine/scene/references.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class UIBase;

class ToolScene : public SceneBase {
 public:
  OptionalHandle<UIBase> show_panel;  // a panel that hides itself when made, shown when the scene is ready
  FIELDS(show_panel)

 private:
  bool readyScene() override;
  bool endScene() override;
};

// Puts the developer window into the common scene's place for it, where it runs.
class DebugWindowOpener : public Component {
 public:
  Template debug_window;
  FIELDS(debug_window)

 protected:
  void OnCreate() override;
};

}  // namespace hexwatch
