/*
 * Opens an SDL window with an OpenGL ES context and translates between SDL and the game. Both ways
 * of opening set hints, start SDL's video part and meet in Create; Attach then installs the
 * desktop services in Device and measures the surface. From there PumpEvents drains SDL's queue
 * through Handle, which queues input and measures again when the size changes. SDL counts window
 * units from the top left and the game counts pixels from the bottom left, so positions are scaled
 * and flipped by the size last stored in Screen.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace hexwatch {
namespace {

constexpr int kTitleBarHeight = 40;
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

// Screen pixels to one unit of window coordinates; above 1 on a dense display.
float Density(SDL_Window* window) {
  // A surface 3840 pixels wide in a window of 1920 units gives 2. The width is held to at least 1
  // so that nothing divides by zero.
  int width = 1;
  SDL_GetWindowSize(window, &width, nullptr);
  return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(width, 1));
}

class SdlDesktop : public Desktop {
 public:
  explicit SdlDesktop(SDL_Window* window) : window_(window) {}

  std::string Clipboard() override {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

  void SetTextInputArea(std::optional<Rect> area) override {
    if (!area) return SDL_StopTextInput();
    // The area's upper edge becomes the distance from the top. With 1080 pixels and a density of
    // 2, an area from y 100 to 160 starts at (1080 - 160) / 2 = 460 and is 30 high.
    const Vec2 corner = Vec2(area->min.x, Screen::Size().y - area->max.y) / Density(window_);
    const Vec2 size = area->Size() / Density(window_);
    const SDL_Rect box{ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
  }

  void SetResolution(IVec2 size, bool full_screen) override {
    // A hidden window is the off-screen one, which keeps the size it was opened with.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) return;
    SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (full_screen) return;
    // SDL sizes windows in its own units: 1280 pixels at a density of 2 are 640. Screen follows
    // later, through the size event.
    const Vec2 points = Vec2(size) / Density(window_);
    SDL_SetWindowSize(window_, ToInt(points.x), ToInt(points.y));
  }

 private:
  SDL_Window* window_;
};

IVec2 FittingSize() {
  SDL_Rect room{0, 0, kReferenceWidth, kReferenceHeight + kTitleBarHeight};
  SDL_GetDisplayUsableBounds(0, &room);
  // Whole steps of 16 by 9 keep the shape exact. A usable area of 1366 by 728 allows min(120, 85,
  // 76) = 76 steps, so 1216 by 684.
  const int ninths = std::min({kReferenceWidth / 16, room.w / 16, (room.h - kTitleBarHeight) / 9});
  return {ninths * 16, ninths * 9};
}

// Control chords are looked up first; with any other key the plain table still applies, so
// Ctrl+Left is Left. Keys in neither are dropped by Handle, and typed characters arrive as text
// events instead.
std::optional<Key> ToKey(const SDL_Keysym& symbol) {
  if (symbol.mod & KMOD_CTRL) {
    switch (symbol.sym) {
      case SDLK_a:
        return Key::SelectAll;
      case SDLK_c:
        return Key::Copy;
      case SDLK_x:
        return Key::Cut;
      case SDLK_v:
        return Key::Paste;
      default:
        break;
    }
  }
  switch (symbol.sym) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_l:
      return Key::L;
    default:
      return std::nullopt;
  }
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const std::string& title) {
  // Without a display SDL would fall back on its invisible driver, and the game would seem to hang.
  const bool may_have_wayland = !EnvironmentVariable("XDG_RUNTIME_DIR").empty();
  if (EnvironmentVariable("SDL_VIDEODRIVER").empty()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, may_have_wayland ? "x11,wayland" : "x11");
  }
  // Fingers have their own events; mouse copies of them would queue each tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Failure{fmt::format("There is no display to open a window on ({}).", SDL_GetError())};
  return Create(title, FittingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Result<std::unique_ptr<Window>> Window::OpenOffscreen(IVec2 size) {
  // Only this priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Failure{fmt::format("Cannot draw off screen ({}).", SDL_GetError())};
  return Create("", size, SDL_WINDOW_HIDDEN);
}

Result<std::unique_ptr<Window>> Window::Create(const std::string& title, IVec2 size, unsigned flags) {
  // SDL chooses the pixel format when it makes the window, so all attributes come before that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // Exists before anything can fail, so that each return from here on runs the destructor, which
  // undoes the caller's start of the video part.
  std::unique_ptr<Window> self(new Window);
  self->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL);
  if (self->window_) self->context_ = SDL_GL_CreateContext(self->window_);
  if (!self->context_) return Failure{fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError())};
  if (flags & SDL_WINDOW_RESIZABLE) SDL_SetWindowMinimumSize(self->window_, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on; it waits until SetTextInputArea gets an area.
  SDL_StopTextInput();
  return self;
}

bool Window::ShowError(const std::string& title, const std::string& text) const {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) == 0;
}

// Also runs on a half-made window, hence the checks. The last call balances the SDL_InitSubSystem
// of whichever way it was opened.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measures at once, since Screen may still hold its defaults and no size event need come.
void Window::Attach() {
  Device::Instance().desktop = std::make_shared<SdlDesktop>(window_);
  MeasureScreen();
}

void Window::SetIcon(const std::string& png_bytes) {
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png_bytes.data(), static_cast<int>(png_bytes.size())), 1);
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Handle(const SDL_Event& event) {
  using enum PointerInput::Action;
  switch (event.type) {
    case SDL_QUIT:
      return Device::Quit();
    case SDL_WINDOWEVENT:
      // This event also follows size changes made by the program, which SDL_WINDOWEVENT_RESIZED
      // does not.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Queue(PointerInput{Leave});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Queue(PointerInput{Cancel});
      return;
    case SDL_MOUSEMOTION:
      return Input::Queue(PointerInput{Move, ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Queue(
          PointerInput{event.button.state == SDL_PRESSED ? Press : Release, ToScreen(event.button.x, event.button.y)});
    case SDL_MOUSEWHEEL:
      return Input::Queue(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
      if (const auto key = ToKey(event.key.keysym))
        Input::Queue(KeyInput{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0, event.key.repeat != 0});
      return;
    case SDL_TEXTINPUT:
      return Input::Queue(TextInput{event.text.text});
    case SDL_TEXTEDITING:
      return Input::Queue(CompositionInput{event.edit.text});
    case SDL_TEXTEDITING_EXT:
      Input::Queue(CompositionInput{event.editExt.text});
      // The extended text is allocated for the receiver to free; the short form lies inside the
      // event.
      return SDL_free(event.editExt.text);
    default:
      return;
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  using enum PointerInput::Action;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // One finger at a time acts as the pointer, from its press to its release. An empty
  // `first_finger_` equals no id, so moves of the others fall out below.
  if (event.type == SDL_FINGERDOWN && !first_finger_) first_finger_ = finger.fingerId;
  if (first_finger_ != finger.fingerId) return;
  const auto action = event.type == SDL_FINGERDOWN ? Press : event.type == SDL_FINGERUP ? Release : Move;
  // SDL gives 0 to 1 from the top: y 0.25 on 1080 pixels becomes 0.75 * 1080 = 810.
  Input::Queue(PointerInput{action, Vec2(finger.x, 1 - finger.y) * Screen::Size(), true});
  if (action == Release) first_finger_.reset();
}

void Window::MeasureScreen() {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // At least 1 by 1, because other code divides by this size.
  Screen::SetSize(glm::max(size, 1));
  if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0)
    Screen::SetDpi(dpi);
}

Vec2 Window::ToScreen(int window_x, int window_y) const {
  // Half a unit aims at the middle of the spot. At a density of 2 and 1080 pixels high, (10, 0)
  // becomes (21, 1079).
  const Vec2 from_top = (Vec2(window_x, window_y) + 0.5f) * Density(window_);
  return {from_top.x, Screen::Size().y - from_top.y};
}

}  // namespace hexwatch
