/*
 * Hands the address from Initialize to the view made in OnOpened, and the page's message on to
 * OnClosed, which then decides whether to report a scene change.
 */
#include "framework/web/dialog_webview.h"

#include "framework/web/webview_base.h"

namespace hexwatch {

Routine DialogWebview::Initialize(InitParam param) {
  on_scene_change_ = param.onSceneChange;
  // Otherwise a scene named during an earlier opening would trigger the callback again.
  next_scene_.clear();
  url_ = param.url;
  co_await NextFrame();
}

void DialogWebview::OnOpened() {
  webview_ = WebviewBase::CreateWebviewComponent(*webviewArea);
  if (!webview_) return;
  webview_->onCallFromJS = {this, &DialogWebview::OnCallFromJS};
  webview_->OpenURL(url_);
}

void DialogWebview::SetUrl(std::string url_param) {
  // Stored even without a view, so an address set before OnOpened is the one it opens.
  url_ = std::move(url_param);
  if (webview_) webview_->OpenURL(url_);
}

void DialogWebview::OnCallFromJS(const std::string& msg) {
  next_scene_ = msg;
  // An empty message leaves the view open and withdraws a scene named before.
  if (!msg.empty()) OnCloseButton();
}

void DialogWebview::OnCloseButton() {
  if (webview_) webview_->DestroyComponent();
}

void DialogWebview::OnAndroidBack() {
  if (webview_ && webview_->CanGoBack()) webview_->GoBack();
}

void DialogWebview::OnClosed() {
  if (!next_scene_.empty()) on_scene_change_();
}

}  // namespace hexwatch
