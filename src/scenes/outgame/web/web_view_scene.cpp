/*
 * Takes an address when the scene gets ready and acts on it once in the next update: it is refused
 * with a notice, shown in a page view, or handed to the browser.
 */
#include "scenes/outgame/web/web_view_scene.h"

#include "engine/io/url.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/web/webview_base.h"

namespace hexwatch {

void WebViewScene::awakeScene() {
  not_support_text->object().SetActive(false);
  close_button->on_click.Add({this, &WebViewScene::ButtonClick});
}

bool WebViewScene::readyScene() {
  // Without a "URL" the member keeps its value, which is empty at first.
  if (recv_param.Has("URL")) param_url = recv_param.Get("URL");
  is_show_webview = true;
  if (!FadeManager::IsOn()) FadeManager::In();
  return true;
}

void WebViewScene::updateScene() {
  if (!is_show_webview) return;
  // Cleared before the address is looked at, so a refused or failed page is not tried again on
  // each update.
  is_show_webview = false;
  // The addresses come from servers: nothing but a web page is opened, in the game or outside it.
  if (!ParseWebUrl(param_url)) {
    LOG_WARNING("The page address '{}' is not a web address", param_url);
    not_support_text->SetText(UiText(kRefusedTextNo));
    not_support_text->object().SetActive(true);
    return;
  }
  webview = WebviewBase::CreateWebviewComponent(*webviewArea);
  if (!webview) {
    Device::OpenInBrowser(param_url);
    // The notice keeps the text it already has; just the refusal above replaces it.
    not_support_text->object().SetActive(true);
    return;
  }
  webview->OpenURL(param_url);
  not_support_text->object().SetActive(false);
}

void WebViewScene::ButtonClick() { SceneManager::EndScene(GetName()); }

}  // namespace hexwatch
