// The web view on top of the engine's page view, which it keeps on a child of its object. A page that ships with the
// game is first copied from the built-in resources to the same relative path in the data folder, and shown from there.
#pragma once

#include "framework/web/webview_base.h"

namespace hexwatch {

class PageView;

// In pixels from the screen's edges.
struct WebviewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const WebviewMargins&) const = default;
};

class PluginWebviewWrapper : public WebviewBase {
 public:
  using WebviewBase::GetCookies;
  using WebviewBase::SetFrame;

  void DoOpenURL() override;
  void Show() override;
  void Hide() override;
  bool CanGoBack() const override;
  bool CanGoForward() const override;
  void GoBack() override;
  void GoForward() override;
  int GetProgress() const override;
  // The page view keeps none.
  std::string GetCookies(const std::string&) const override { return {}; }
  void SetFrame(Rect rect) override;

  const WebviewMargins& Margins() const { return margins_; }

 protected:
  virtual void OnCallFromJS(const std::string& msg) { onCallFromJS(msg); }
  virtual void OnError(const std::string& msg) { onError(msg); }
  virtual void OnHttpError(const std::string& msg) { onHttpError(msg); }
  virtual void OnStarted(const std::string& msg) { onStarted(msg); }
  virtual void OnHooked(const std::string& msg) { onHooked(msg); }
  virtual void OnLoaded(const std::string& msg) { onLoaded(msg); }
  // Covers the own object's rectangle.
  virtual void Setup() { SetFrame(object()); }

  // The frame's distances from the screen's left, top, right and bottom edges.
  static Vec4 GapsAround(Rect rect);
  void SetMargins(Vec4 whole_pixels);

 private:
  using Relay = void (PluginWebviewWrapper::*)(const std::string&);

  void OnCreate() override;
  void OnDestroy() override;

  void Listen(Event<const std::string&>& event, const char* log_label, Relay relay);
  void OpenPackedPage();

  Handle<PageView> view_;
  WebviewMargins margins_;
};

// Android lays its views out at no more than a fixed density, so the margins grow on a denser screen.
class WebviewAndroid : public PluginWebviewWrapper {
 public:
  static constexpr float FixedDPI = 326;

  using WebviewBase::SetFrame;
  void SetFrame(Rect rect) override;
};

}  // namespace hexwatch
