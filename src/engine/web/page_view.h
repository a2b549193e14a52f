// Shows a web page in its rectangle: HTML and CSS with pictures, links, scrolling and a history. It runs no scripts and
// keeps no cookies. A link of the form "game:MESSAGE" is the page's message to the game, and a page from the network
// can load nothing from local files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/base/widget.h"
#include "engine/web/page_drawing.h"

namespace hexwatch {

class Page;
class PageLoad;

class PageView : public Widget {
 public:
  PageView();
  ~PageView() override;

  // Takes an http(s) or file address. The old page stays in view until the new one is there.
  void Load(const std::string& address);
  // From 0 to 100.
  int Progress() const;

  bool CanGoBack() const { return history_index_ > 0; }
  bool CanGoForward() const { return history_index_ + 1 < history_.size(); }
  void GoBack();
  void GoForward();

  // In page pixels from the top.
  float ScrollOffset() const { return scroll_; }
  void ScrollTo(float offset);
  // The words on the page, and the middle of the first place where these stand, in the view's local space.
  std::string PlainText() const;
  std::optional<Vec2> FindWord(std::string_view word) const;

  void OnUpdate() override;
  void Draw(QuadBatch& batch, Color tint) const override;
  bool CatchesPointer() const override { return true; }
  bool Takes(Gesture) const override { return true; }
  void OnPointerDown(const PointerEvent&) override { glide_ = 0; }
  void OnClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Event<const std::string&> on_message;
  Event<const std::string&> on_error;       // Why no page came.
  Event<const std::string&> on_http_error;  // The status; the server's page for it is shown.
  Event<const std::string&> on_started;
  Event<const std::string&> on_loaded;
  Event<const std::string&> on_hooked;  // A link that leads to no page, such as a mail address.

  float zoom = 1.75f;  // Canvas units to a page pixel.
  std::string user_agent;
  Color bar_color = Color::FromBytes(63, 193, 176);  // Of the progress and scroll bars.
  FIELDS(zoom, user_agent, bar_color)

 private:
  void Open(const std::string& address);
  void FinishLoad();
  void Follow(const std::string& link);
  void JumpToFragment(std::string_view address);
  void LayOut();
  Vec2 ViewSize() const { return transform().Size() / zoom; }
  float ScrollRange() const;
  // Where the page's top left corner is, in local space.
  Vec2 PageOrigin() const;
  // How far a movement of the pointer pulls the page up, in page pixels.
  float PullOf(const PointerEvent& event) const;
  void DrawBars(QuadBatch& batch, Color tint) const;

  std::vector<std::string> history_;
  std::size_t history_index_ = 0;
  std::unique_ptr<PageLoad> load_;
  std::unique_ptr<Page> page_;
  PageDrawing drawing_;
  IVec2 laid_out_size_;
  float scroll_ = 0;
  float glide_ = 0;  // What is left to go of a flick or of the wheel's turns.
};

}  // namespace hexwatch
