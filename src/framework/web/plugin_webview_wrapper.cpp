/*
 * Drives a PageView on a child object. Creation connects its events to the virtual handlers, hides
 * it and fits it to the object's rectangle; opening an address shows it, then loads a web address
 * directly or goes through the copy of a packed page. Frames arrive as screen rectangles, turn
 * into pixel margins and end as the child's anchors and offsets.
 */
#include "framework/web/plugin_webview_wrapper.h"

#include "engine/io/url.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/web/page_address.h"
#include "engine/web/page_view.h"

namespace hexwatch {
namespace {

constexpr const char* kUserAgent = "Hexwatch-PageView";

}  // namespace

void PluginWebviewWrapper::OnCreate() {
  view_ = &GameObject::Create("Page", &object()).AddComponent<PageView>();
  view_->user_agent = kUserAgent;
  Listen(view_->on_message, "CallFromJS", &PluginWebviewWrapper::OnCallFromJS);
  Listen(view_->on_error, "CallOnError", &PluginWebviewWrapper::OnError);
  Listen(view_->on_http_error, "CallOnHttpError", &PluginWebviewWrapper::OnHttpError);
  Listen(view_->on_started, "CallOnStarted", &PluginWebviewWrapper::OnStarted);
  Listen(view_->on_hooked, "CallOnHooked", &PluginWebviewWrapper::OnHooked);
  Listen(view_->on_loaded, "CallOnLoaded", &PluginWebviewWrapper::OnLoaded);
  Hide();
  // Must follow the creation of the view, which SetMargins positions. SetFrame is virtual, so on
  // Android this already uses the density-aware version.
  Setup();
}

void PluginWebviewWrapper::OnDestroy() {
  // The page sits on an object of its own and would outlive this component if only the component
  // were removed.
  if (view_) view_->object().Destroy();
}

void PluginWebviewWrapper::Listen(Event<const std::string&>& event, const char* log_label, Relay relay) {
  // The call through the member pointer is virtual, so a subclass's handler gets the message. The
  // log omits the query, but the handler receives the full text.
  event.Add({this, [this, log_label, relay](const std::string& message) {
               LOG_INFO("{}[{}]", log_label, WithoutQuery(message));
               (this->*relay)(message);
             }});
}

// Servers supply addresses, so nothing but a web address or a path inside the two folders is opened.
void PluginWebviewWrapper::DoOpenURL() {
  Show();
  if (const std::string address = EscapeSpaces(Url); ParseWebUrl(address)) {
    view_->Load(address);
  } else if (IsContainedPath(Url) && !Contains(Url, ":")) {
    OpenPackedPage();
  } else {
    LOG_WARNING("The address '{}' is refused", WithoutQuery(Url));
  }
}

void PluginWebviewWrapper::OpenPackedPage() {
  const Path copy = Device::DataFolder() / Url;
  const std::optional<std::string> bytes = Resources::ReadBytes(Url);
  // After a failed read nothing is written, and `bytes` tells the warning which of the two steps
  // failed.
  if (!bytes || !WriteFile(copy, *bytes)) {
    LOG_WARNING("The page '{}' cannot be {}", WithoutQuery(Url), bytes ? "copied" : "read");
  } else if (Contains(Url, ".html")) {
    // Files without ".html" in their path are only copied to the data folder, not shown.
    view_->Load(FileAddress(copy));
  }
}

void PluginWebviewWrapper::Show() { view_->object().SetActive(true); }
void PluginWebviewWrapper::Hide() { view_->object().SetActive(false); }
bool PluginWebviewWrapper::CanGoBack() const { return view_->CanGoBack(); }
bool PluginWebviewWrapper::CanGoForward() const { return view_->CanGoForward(); }
void PluginWebviewWrapper::GoBack() { view_->GoBack(); }
void PluginWebviewWrapper::GoForward() { view_->GoForward(); }
int PluginWebviewWrapper::GetProgress() const { return view_->Progress(); }

Vec4 PluginWebviewWrapper::GapsAround(Rect rect) {
  // Screen y grows upwards, so the top gap is measured from max.y. On a 1000 by 600 screen, a
  // frame from (100, 50) to (800, 500) gives left 100, top 100, right 200, bottom 50.
  const Vec2 beyond = Screen::Size() - rect.max;
  return {rect.min.x, beyond.y, beyond.x, rect.min.y};
}

void PluginWebviewWrapper::SetFrame(Rect rect) { SetMargins(glm::floor(GapsAround(rect))); }

void WebviewAndroid::SetFrame(Rect rect) {
  // Never shrinks the margins: 163 dpi keeps the factor 1, while 489 dpi gives 1.5, and a gap of
  // 101 becomes 151.5, rounded to 152.
  const float factor = std::max(1.0f, Screen::Dpi() / FixedDPI);
  SetMargins(glm::floor(factor * GapsAround(rect) + 0.5f));
}

// The page hangs on the corners of this object, so it keeps its place when the window is resized.
void PluginWebviewWrapper::SetMargins(Vec4 whole_pixels) {
  margins_ = {ToInt(whole_pixels[0]), ToInt(whole_pixels[1]), ToInt(whole_pixels[2]), ToInt(whole_pixels[3])};
  const auto lower_left = ScreenToLocal(object(), Vec2(margins_.left, margins_.bottom));
  const auto upper_right = ScreenToLocal(object(), Screen::Size() - Vec2(margins_.right, margins_.top));
  // The margins are already recorded, but the page keeps its former place when a corner cannot be
  // converted.
  if (!lower_left || !upper_right) return;
  const Rect own = transform().LocalRect();
  view_->transform().SetAnchors(Vec2(0), Vec2(1));
  // With the anchors on the parent's corners, offsets are distances from those corners; a frame
  // equal to the own rectangle gives about zero.
  view_->transform().SetOffsets(*lower_left - own.min, *upper_right - own.max);
}

}  // namespace hexwatch
