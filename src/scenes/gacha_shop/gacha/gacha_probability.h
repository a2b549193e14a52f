// The window that shows the draw rates of the chosen banner, a page of the server. Where no web view can be made, the
// page opens in the device's browser and the window says so. The same page asked for twice is loaded once.
#pragma once

#include <string>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class WebviewBase;

class GachaProbability : public UIBase {
 public:
  void LoadWebView(const std::string& url);
  // The address of a banner's rate page: `ratio_url` itself, or for a bare path that page on the game's site.
  static std::string RateAddress(const std::string& ratio_url);

  Handle<GameObject> mObjWebViewPanel;
  Handle<GameObject> mObjWebView;
  Handle<GameObject> mObjAltText;
  DERIVED_FIELDS(UIBase, mObjWebViewPanel, mObjWebView, mObjAltText)

 private:
  void uiAwake() override;
  void uiShow() override;
  void uiHide() override;
  void uiDestroy() override;
  void uiButtonClick(Button& button) override;

  WebviewBase* mWebView = nullptr;
  std::string mLastUrl;
};

}  // namespace hexwatch
