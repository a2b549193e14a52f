// The overlays that show a web page inside the game: "WebView" for information pages, "FullWebView" for the pages of
// payment services. Both take the address as "URL", open it once, in their first step, over their page area, and end
// themselves when their close button is pressed. Where no page view can be made, the device's browser gets the address
// and a notice says so. They leave the music of the scene below alone.
#pragma once

#include <string>

#include "framework/scene/scene_base.h"

namespace hexwatch {

class Button;
class RichText;
class WebviewBase;

class WebViewScene : public SceneBase {
 public:
  // UI text of the notice for an address that is not a web page's.
  static constexpr int kRefusedTextNo = 28051;

  void ButtonClick();

  Handle<GameObject> webviewArea;
  Handle<RichText> not_support_text;
  Handle<Button> close_button;
  FIELDS(webviewArea, not_support_text, close_button)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool isControlBGM() override { return false; }

  WebviewBase* webview = nullptr;
  std::string param_url;
  bool is_show_webview = false;
};

// The same, framed for the pages of payment services.
class FullWebViewScene : public WebViewScene {};

}  // namespace hexwatch
