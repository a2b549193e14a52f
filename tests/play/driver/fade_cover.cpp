#include "play/driver/fade_cover.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "play/driver/screen_probe.h"

namespace hexwatch::play {
namespace {

// From this opacity on the screen fade shows: its cover is darker than any screen.
constexpr float kFadeShows = 0.01f;
// From this opacity on a layer of colour dims what lies under it.
constexpr float kDims = 0.1f;
// What stands over a dimming shows at least this much, as a dialog does.
constexpr float kStandsOver = 0.5f;
// And it is at least as large as this square of the 1920 x 1080 canvas, as a window, a ribbon or the battle's word
// "Paused" on its plate is: a tap's ripple or the strip that says the game is connecting, drawn over every scene,
// stands in for no dialog.
constexpr float kWindowSide = 180;

// A layer of colour: an image that the layout gives no sprite, and that shows as a block of its colour.
bool IsPlainLayer(const Image& image) { return !image.GetSprite() && !image.IsSpriteSet() && !image.hide_when_empty; }

bool HoldsTheScreen(const GameObject& object) {
  const std::optional<Rect> visible = VisibleRectOf(object);
  const Vec2 screen(Screen::Size());
  constexpr float kSlack = 1;
  return visible && visible->min.x <= kSlack && visible->min.y <= kSlack && visible->max.x >= screen.x - kSlack &&
         visible->max.y >= screen.y - kSlack;
}

bool IsWindowSized(const GameObject& object) {
  const std::optional<Rect> visible = VisibleRectOf(object);
  const float side = kWindowSide * ReferenceScale(Screen::Size());
  return visible && visible->Width() * visible->Height() >= side * side;
}

bool IsOnScreenCanvas(const GameObject& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas && canvas->Root().mode != CanvasMode::World;
}

}  // namespace

std::vector<std::string> FadesOverScreen() {
  const std::vector<Graphic*> graphics = ShowingGraphics();
  const CommonScene* common = CommonScene::Instance();
  const GameObject* fade = common ? common->fade_parent_rt.get() : nullptr;
  const auto in_fade = [&](const Graphic& graphic) { return fade && graphic.object().IsInside(*fade); };
  std::vector<std::string> found;

  // The screen fade, as the game knows it: on, once it has faded in; else running, or holding the screen hidden.
  if (!FadeManager::IsOn()) {
    float shown = 0;
    for (const Graphic* graphic : graphics) {
      if (in_fade(*graphic)) shown = std::max(shown, ShownAlpha(*graphic));
    }
    if (shown >= kFadeShows)
      found.push_back(fmt::format("the screen fade, {}, lies over the screen at {:.0f}% opacity",
                                  FadeManager::IsOff() ? "which has hidden it" : "still running", shown * 100));
  }

  // A dimming layer over the whole screen with nothing over it: neither its dialog nor an overlay that another scene
  // shows in front, as the items received over the log-in bonus.
  const auto dims = [&](const Graphic& graphic) {
    const auto* layer = dynamic_cast<const Image*>(&graphic);
    return layer && IsPlainLayer(*layer) && !in_fade(*layer) && IsOnScreenCanvas(layer->object()) &&
           ShownAlpha(*layer) >= kDims && HoldsTheScreen(layer->object());
  };
  for (auto at = graphics.begin(); at != graphics.end(); ++at) {
    if (!dims(**at)) continue;
    const bool stood_over = std::any_of(at + 1, graphics.end(), [&](const Graphic* over) {
      return !in_fade(*over) && !dims(*over) && ShownAlpha(*over) >= kStandsOver && IsWindowSized(over->object());
    });
    if (!stood_over)
      found.push_back(fmt::format("{} dims the whole screen with nothing over it, at {:.0f}% opacity",
                                  (*at)->object().Path(), ShownAlpha(**at) * 100));
  }
  return found;
}

}  // namespace hexwatch::play
