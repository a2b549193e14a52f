// A dialog that shows one page, and lets the page ask for a change of scene: its message closes the view and names the
// next scene. The host that opens the dialog calls Initialize, OnOpened and, in the end, OnClosed.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hexwatch {

class WebviewBase;

class DialogWebview : public Component {
 public:
  struct InitParam {
    std::string url;
    Callback onSceneChange;
  };

  // Ends in the following step.
  Routine Initialize(InitParam param);
  void Awaken() {}
  void OnOpened();
  void SetUrl(std::string url_param);
  void OnCallFromJS(const std::string& msg);
  void OnCloseButton();
  void OnAndroidBack();
  // Calls `onSceneChange` if the page has named a scene.
  void OnClosed();

  const std::string& NextScene() const { return next_scene_; }

  Handle<GameObject> webviewArea;
  FIELDS(webviewArea)

 private:
  Handle<WebviewBase> webview_;
  std::string url_;
  std::string next_scene_;
  Callback on_scene_change_;
};

}  // namespace hexwatch
