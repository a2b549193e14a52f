// The window and its OpenGL ES 3.0 context. It feeds Input and Screen, and gives Device the real desktop. There is at
// most one, and it must outlive whatever was drawn with it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/result.h"

struct SDL_Window;
union SDL_Event;

namespace hexwatch {

class Window {
 public:
  // The reference size, or the largest 16:9 that fits the display. A failure is one line that a player can act on.
  static Result<std::unique_ptr<Window>> Open(const std::string& title);
  // A context that needs no display, for taking pictures.
  static Result<std::unique_ptr<Window>> OpenOffscreen(IVec2 size);
  ~Window();

  // Makes this window the running game's desktop and screen.
  void Attach();
  void SetIcon(const std::string& png_bytes);
  // A message box over this window that waits for the player. Answers false where none can be shown, such as off
  // screen.
  bool ShowError(const std::string& title, const std::string& text) const;

  // Queues the input that has arrived. Closing the window, SIGINT and SIGTERM ask the game to quit.
  void PumpEvents();
  bool IsMinimized() const;
  void Present();

 private:
  Window() = default;

  static Result<std::unique_ptr<Window>> Create(const std::string& title, IVec2 size, unsigned flags);

  void Handle(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void MeasureScreen();
  Vec2 ToScreen(int window_x, int window_y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::optional<std::int64_t> first_finger_;
};

}  // namespace hexwatch
