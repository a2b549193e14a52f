#include "scenes/gacha_shop/gacha/gacha_probability.h"

#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/io/url.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "framework/web/webview_base.h"
#include "net/server_settings.h"

namespace hexwatch {

std::string GachaProbability::RateAddress(const std::string& ratio_url) {
  // The server names its pages in full; a bare path is taken to lie on the game's site.
  if (ParseWebUrl(ratio_url)) return ratio_url;
  std::string base = Shared<ServerSettings>().site_url;
  if (base.ends_with(service_path::kPages)) base.resize(base.size() - service_path::kPages.size());
  // Each part of the path, and the language, goes in as plain text.
  std::string path;
  for (const std::string& part : Split(ratio_url, '/')) {
    if (part.empty()) continue;
    if (!path.empty()) path += '/';
    path += PercentEncode(part);
  }
  return base + path + "?lang=" + PercentEncode(LanguageCode(UserDataManager::GetSettingData().language));
}

void GachaProbability::uiAwake() {
  mLastUrl.clear();
  Hide();
}

void GachaProbability::LoadWebView(const std::string& url) {
  // Only web pages: any other address is not opened, neither here nor in the browser.
  if (url == mLastUrl || !ParseWebUrl(url)) return;
  if (!mWebView && mObjWebView) mWebView = WebviewBase::CreateWebviewComponent(*mObjWebView);
  if (!mWebView) {
    Device::OpenInBrowser(url);
    if (mObjAltText) mObjAltText->SetActive(true);
    return;
  }
  mLastUrl = url;
  mWebView->SetFrame(*mObjWebView);
  mWebView->OpenURL(url);
  if (mObjAltText) mObjAltText->SetActive(false);
}

void GachaProbability::uiShow() {
  UpdateLanguage();
  if (mWebView) mWebView->Show();
}

void GachaProbability::uiHide() {
  if (mWebView) mWebView->Hide();
}

void GachaProbability::uiDestroy() {
  if (mWebView && mObjWebView) WebviewBase::DestroyWebviewComponent(*mObjWebView);
  mWebView = nullptr;
}

void GachaProbability::uiButtonClick(Button& button) { CallAction(button.object().name()); }

}  // namespace hexwatch
