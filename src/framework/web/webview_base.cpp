/*
 * Chooses the view class at build time, converts a canvas object into a screen rectangle, and
 * records an address before the subclass opens it.
 */
#include "framework/web/webview_base.h"

#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "framework/web/plugin_webview_wrapper.h"

namespace hexwatch {

WebviewBase* WebviewBase::CreateWebviewComponent(GameObject& obj) {
#ifdef __ANDROID__
  return &obj.AddComponent<WebviewAndroid>();
#else
  return &obj.AddComponent<PluginWebviewWrapper>();
#endif
}

void WebviewBase::DestroyWebviewComponent(GameObject& obj) {
  // The lookup by base class finds whichever platform's view was added.
  if (auto* webview = obj.GetComponent<WebviewBase>()) webview->DestroyComponent();
}

Rect WebviewBase::GetFrame(const GameObject& rect_transform) {
  const std::optional<Rect> frame = ScreenRectOf(rect_transform);
  if (!frame)
    LOG_WARNING("Webview SetFrame / {} is null!", Canvas::Of(rect_transform) ? "world camera" : "parent canvas");
  return frame.value_or(Rect{});
}

void WebviewBase::OpenURL(std::string url) {
  // Must come first: DoOpenURL takes no argument and reads the address from here.
  Url = std::move(url);
  DoOpenURL();
}

}  // namespace hexwatch
