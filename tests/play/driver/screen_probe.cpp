#include "play/driver/screen_probe.h"

#include <algorithm>

#include "engine/core/string_utils.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/base/selectable.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rich_text.h"

namespace hexwatch::play {
namespace {

// Where in its visible rectangle a finger tries an object: the middle first, then around it.
constexpr float kTrySpots[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// One step of a path: "Name", "Name[2]" or "Name{text}".
struct Selector {
  explicit Selector(const std::string& step) {
    const std::size_t open = std::min(step.find_first_of("[{"), step.size());
    name = step.substr(0, open);
    if (open + 2 > step.size()) return;
    const std::string inside = step.substr(open + 1, step.size() - open - 2);
    if (step[open] == '[') {
      ordinal = ParseInt(inside);
    } else {
      text = inside;
    }
  }

  bool Matches(GameObject& object) const {
    return object.name() == name && (text.empty() || Contains(Join(TextsIn(object), "\n"), text));
  }

  std::string name;
  std::optional<int> ordinal;
  std::string text;
};

// Something in the 3D world is wherever the last camera that sees its layer shows it.
Aim AimIntoWorld(GameObject& object) {
  const Camera* viewer = nullptr;
  const auto look = [&](GameObject& holder) {
    const auto* camera = holder.GetComponent<Camera>();
    if (camera && !camera->target && camera->SeesLayer(object.layer())) viewer = camera;
  };
  World::Instance().VisitObjects(look, IncludeInactive::No);
  if (!viewer) return {{}, object.Path() + " is on no canvas and before no camera"};
  const Vec2 point(viewer->WorldToScreenPoint(object.transform().WorldPosition()));
  const GameObject* cover = HitAt(point);
  return {point, cover ? fmt::format("{} is covered by {}", object.Path(), cover->Path()) : ""};
}

}  // namespace

Aim AimAtObject(GameObject& object) {
  if (!ScreenRectOf(object)) return AimIntoWorld(object);
  const std::optional<Rect> visible = VisibleRectOf(object);
  if (!visible || visible->IsEmpty()) return {ScreenRectOf(object)->Center(), object.Path() + " is out of view"};
  if (!IsInteractable(object)) return {visible->Center(), object.Path() + " is disabled"};
  for (const float y : kTrySpots) {
    for (const float x : kTrySpots) {
      const Vec2 point = visible->min + visible->Size() * Vec2(x, y);
      GameObject* hit = HitAt(point);
      if (!hit || hit->IsInside(object) || object.IsInside(*hit)) return {point};
    }
  }
  return {visible->Center(), fmt::format("{} is covered by {}", object.Path(), HitAt(visible->Center())->Path())};
}

std::vector<GameObject*> FindShown(const std::string& name) {
  std::optional<std::vector<GameObject*>> scopes;
  for (const std::string& step : Split(name, '/')) {
    const Selector selector(step);
    std::vector<GameObject*> found;
    const auto consider = [&](GameObject& object) {
      const auto holds = [&](const GameObject* scope) { return &object != scope && object.IsInside(*scope); };
      if (object.name() == selector.name && (!scopes || std::ranges::any_of(*scopes, holds)) &&
          selector.Matches(object))
        found.push_back(&object);
    };
    World::Instance().VisitObjects(consider, IncludeInactive::No);
    if (selector.ordinal)
      found = InRange(*selector.ordinal - 1, found) ? std::vector{found[*selector.ordinal - 1]}
                                                    : std::vector<GameObject*>();
    scopes = std::move(found);
  }
  return *scopes;
}

std::vector<std::string> TextsIn(GameObject& object) {
  std::vector<std::string> texts;
  for (const RichText* text : object.GetComponentsInChildren<RichText>(IncludeInactive::No)) {
    if (text->IsEnabled() && !text->Text().empty()) texts.push_back(text->PlainText());
  }
  return texts;
}

std::vector<std::string> TextsOnScreen() {
  std::vector<std::string> texts;
  for (const RichText* text : VisibleTexts()) texts.push_back(text->PlainText());
  return texts;
}

bool IsInteractable(GameObject& object) {
  const auto* control = object.GetComponentInParent<Selectable>();
  return !control || control->AcceptsInput();
}

Aim AimAt(const std::string& name) {
  std::optional<Aim> first;
  for (GameObject* object : FindShown(name)) {
    Aim aim = AimAtObject(*object);
    if (aim.obstacle.empty()) return aim;
    if (!first) first = std::move(aim);
  }
  return first.value_or(Aim{{}, name + " is not shown"});
}

std::vector<std::string> FindBlemishes() {
  std::vector<std::string> blemishes;
  for (const RichText* text : VisibleTexts()) {
    const char* fault = text->Overflows() ? "does not fit its box" : text->LacksGlyph() ? "lacks a glyph" : nullptr;
    if (fault) blemishes.push_back(fmt::format("{} {}: \"{}\"", text->object().Path(), fault, text->PlainText()));
  }
  return blemishes;
}

std::string DescribeScreen() {
  std::vector<std::string> scenes;
  for (const auto& scene : World::Instance().scenes()) scenes.push_back(scene->name());
  return fmt::format("  step {}; scenes: {} (active: {})\n  texts: {}\n", Time::FrameCount(), Join(scenes, ", "),
                     World::Instance().ActiveScene().name(), ReplaceAll(Join(TextsOnScreen(), " | "), "\n", " "));
}

}  // namespace hexwatch::play
