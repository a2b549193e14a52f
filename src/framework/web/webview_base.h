// Shows web pages inside the game, over one rectangle of a canvas. Callers work through this class:
//
//   WebviewBase::CreateWebviewComponent(*page_area)->OpenURL(address);
//
// An address is either http(s), or the relative path of a page that ships with the game. Anything else is refused.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hexwatch {

class WebviewBase : public Component {
 public:
  using MessageCallback = Delegate<void(const std::string&)>;

  // Adds a view that covers the object's rectangle. Null would mean that the platform has none.
  static WebviewBase* CreateWebviewComponent(GameObject& obj);
  static void DestroyWebviewComponent(GameObject& obj);
  // The object's rectangle in screen pixels; empty, with a warning, when no canvas shows it.
  static Rect GetFrame(const GameObject& rect_transform);

  void OpenURL(std::string url);
  virtual void DoOpenURL() = 0;

  virtual void Show() {}
  virtual void Hide() {}

  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  // From 0 to 100.
  virtual int GetProgress() const = 0;

  std::string GetCookies() const { return GetCookies(Url); }
  virtual std::string GetCookies(const std::string& url) const = 0;

  void SetFrame(const GameObject& rect_transform) { SetFrame(GetFrame(rect_transform)); }
  virtual void SetFrame(Rect rect) = 0;

  std::string Url;               // The address last opened.
  MessageCallback onCallFromJS;  // The MESSAGE of a "game:MESSAGE" link.
  MessageCallback onError;
  MessageCallback onHttpError;
  MessageCallback onStarted;
  MessageCallback onHooked;  // A link that the view does not follow itself, such as a mail address.
  MessageCallback onLoaded;
};

// For a platform without a web view.
class WebviewDummy : public WebviewBase {
 public:
  using WebviewBase::GetCookies;
  using WebviewBase::SetFrame;

  void DoOpenURL() override {}
  bool CanGoBack() const override { return false; }
  bool CanGoForward() const override { return false; }
  void GoBack() override {}
  void GoForward() override {}
  int GetProgress() const override { return 0; }
  std::string GetCookies(const std::string&) const override { return {}; }
  void SetFrame(Rect) override {}
};

}  // namespace hexwatch
