#include "play/driver/story_cover.h"

#include <algorithm>

#include "battle/events/tutorial_guide.h"
#include "battle/hud/unit_information.h"
#include "battle/map/logic_map_manager.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/novel/novel_widgets.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/world.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rich_text.h"
#include "play/driver/screen_probe.h"

namespace hexwatch::play {
namespace {

struct Target {
  std::string what;
  Rect rect;
  float share = 0;  // of its width and of its height that must lie under the story before it counts as covered
};

// Less than this much in pixels, in either direction, grazes the edge of a target rather than covers it.
constexpr float kGraze = 8;
// A thing on the field that a line names without a pointer is a cell or what stands on it, and the window's name plate
// may clip its corner without hiding it: it is covered where a quarter of its width and of its height lie under the
// story.
constexpr float kFieldShare = 0.25f;
// A picture at less than this opacity lets what lies under it read.
constexpr float kSeeThrough = 0.5f;

// Where the camera that sees its layer shows a point of the 3D world.
std::optional<Vec2> OnScreen(const GameObject& object, Vec3 point) {
  const Camera* viewer = nullptr;
  World::Instance().VisitObjects(
      [&](GameObject& holder) {
        const auto* camera = holder.GetComponent<Camera>();
        if (camera && !camera->target && camera->SeesLayer(object.layer())) viewer = camera;
      },
      IncludeInactive::No);
  if (!viewer) return std::nullopt;
  return Vec2(viewer->WorldToScreenPoint(point));
}

// The pointer on the field and the cell under its tip: from the cell's middle up to the pointer, and as wide as the
// pointer is tall, so that the cell's face is in it.
std::optional<Rect> FieldPointer(const GameObject& pointer) {
  const GameObject* arrow = pointer.children().empty() ? &pointer : pointer.children().front().get();
  const Vec3 base = pointer.transform().WorldPosition();
  const std::optional<Vec2> foot = OnScreen(pointer, base);
  const std::optional<Vec2> top = OnScreen(*arrow, arrow->transform().WorldPosition());
  if (!foot || !top) return std::nullopt;
  const float height = std::abs(top->y - foot->y);
  return Rect{{std::min(foot->x, top->x) - height / 2, std::min(foot->y, top->y) - height / 2},
              {std::max(foot->x, top->x) + height / 2, std::max(foot->y, top->y)}};
}

// A monster that a line names: the body of the cell it stands on, as wide as the cell and as deep as its upright sides,
// without the points at its ends that reach between its neighbours, and a cell's height above it, where the monster
// shows.
std::optional<Rect> OnTheField(const GameObject& thing) {
  const float across = glm::length(HexUtility::ColRow2Pos(1, 0) - HexUtility::ColRow2Pos(0, 0));
  const float side = across / std::sqrt(3.0f);
  const Vec3 middle = thing.transform().WorldPosition();
  std::optional<Rect> shown;
  for (const Vec3& step : {Vec3(-across / 2, 0, 0), Vec3(across / 2, 0, 0), Vec3(0, 0, -side / 2), Vec3(0, 0, side / 2),
                           Vec3(0, across, 0)}) {
    const std::optional<Vec2> point = OnScreen(thing, middle + step);
    if (!point) return std::nullopt;
    shown = shown ? Rect{glm::min(shown->min, *point), glm::max(shown->max, *point)} : Rect{*point, *point};
  }
  return shown;
}

// A cell that glows because a line names it, given by the overlay on its face: the face without the points at its ends
// that reach between its neighbours and, where the cell stands above the ground, as high ground does, its upright sides
// down to the ground. What stands on the cell is not the cell, so nothing above its face counts: a story that hides the
// front half of a raised cell hides half of it.
std::optional<Rect> CellOnTheField(const GameObject& overlay) {
  const float across = glm::length(HexUtility::ColRow2Pos(1, 0) - HexUtility::ColRow2Pos(0, 0));
  const float side = across / std::sqrt(3.0f);
  const Vec3 face = overlay.transform().WorldPosition();
  const float sides = std::max(0.0f, face.y - LogicMapManager::kGroundHeight);
  std::optional<Rect> shown;
  for (const Vec3& step : {Vec3(-across / 2, 0, -side / 2), Vec3(across / 2, 0, -side / 2), Vec3(0, 0, side / 2),
                           Vec3(0, -sides, -side / 2)}) {
    const std::optional<Vec2> point = OnScreen(overlay, face + step);
    if (!point) return std::nullopt;
    shown = shown ? Rect{glm::min(shown->min, *point), glm::max(shown->max, *point)} : Rect{*point, *point};
  }
  return shown;
}

// Where a rectangle that stands in the 3D world, as a hint over the ring does, shows on the screen.
std::optional<Rect> InTheWorld(const GameObject& object) {
  const Rect local = object.transform().LocalRect();
  std::optional<Rect> shown;
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const std::optional<Vec2> point = OnScreen(object, object.transform().LocalToWorld({corner, 0}));
    if (!point) return std::nullopt;
    shown = shown ? Rect{glm::min(shown->min, *point), glm::max(shown->max, *point)} : Rect{*point, *point};
  }
  return shown;
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  const auto add = [&](const std::string& what, std::optional<Rect> rect, float share = 0) {
    if (rect && !rect->IsEmpty()) targets.push_back({what, *rect, share});
  };
  World::Instance().VisitObjects(
      [&](GameObject& holder) {
        const auto* guide = holder.GetComponent<TutorialGuide>();
        if (!guide) return;
        if (const GameObject* named = guide->PointedOnScreen()) add(named->Path(), VisibleRectOf(*named));
        if (const GameObject* pointer = guide->PointerOnField())
          add("the cell under " + pointer->Path(), FieldPointer(*pointer));
        for (const GameObject* thing : guide->HeldUp())
          add(thing->Path() + " on the field", OnTheField(*thing), kFieldShare);
        for (const GameObject* overlay : guide->HeldUpCells()) {
          const Cell cell = HexUtility::Pos2ColRow(overlay->transform().WorldPosition());
          add(fmt::format("the glowing cell {},{}", cell.col, cell.row), CellOnTheField(*overlay), kFieldShare);
        }
      },
      IncludeInactive::No);
  if (const UnitInformation* panel = UnitInformation::instance();
      panel && panel->mObjGroup && panel->mObjGroup->IsActiveInHierarchy()) {
    add(panel->mObjGroup->Path(), VisibleRectOf(*panel->mObjGroup));
  }
  return targets;
}

// Where a picture of a character shows: the part of its layer that the figure takes, without its clear margins.
std::optional<Rect> FigureOnScreen(const DicedImage& image) {
  const std::optional<Rect> box = VisibleRectOf(image.object());
  const std::shared_ptr<SpriteAtlas>& set = image.DicingTextures();
  const std::shared_ptr<Sprite> body = set ? set->GetSprite(SpriteAtlas::kBody) : nullptr;
  const std::shared_ptr<Sprite> figure = body ? body : image.GetSprite();
  const std::optional<Rect> whole = ScreenRectOf(image.object());
  if (!box || !whole || !figure) return std::nullopt;
  if (figure->size.x <= 0 || figure->size.y <= 0) return box;
  // Fitted whole into the layer, keeping its shape, as the layer shows it.
  const float scale = std::min(whole->Width() / figure->size.x, whole->Height() / figure->size.y);
  const Vec2 size = figure->size * scale;
  const Rect place{whole->Center() - size / 2.0f, whole->Center() + size / 2.0f};
  const Rect shown = figure->VisiblePart(place).Intersection(*box);
  return shown.IsEmpty() ? std::nullopt : std::optional(shown);
}

// The part of the story that a graphic belongs to: a character's layer, or a part of the window such as its frame or
// its menu.
const GameObject* PartOfStory(const GameObject& object) {
  if (const auto* layer = object.GetComponentInParent<NovelLayer>()) return &layer->object();
  const auto* window = object.GetComponentInParent<NovelMessageWindow>();
  if (!window) return nullptr;
  const GameObject* part = &object;
  while (part->parent() && part->parent() != &window->object()) part = part->parent();
  return part;
}

}  // namespace

std::vector<std::string> StoryCovers() {
  const std::vector<Target> targets = Targets();
  if (targets.empty()) return {};
  std::vector<std::string> found;
  for (const Graphic* graphic : ShowingGraphics()) {
    const GameObject& object = graphic->object();
    const GameObject* part = PartOfStory(object);
    if (!part || ShownAlpha(*graphic) < kSeeThrough) continue;
    const auto* diced = dynamic_cast<const DicedImage*>(graphic);
    const std::optional<Rect> rect = diced ? FigureOnScreen(*diced) : VisibleRectOf(object);
    if (!rect) continue;
    for (const Target& target : targets) {
      const Rect meeting = rect->Intersection(target.rect);
      if (meeting.Width() < std::max(kGraze, target.share * target.rect.Width()) ||
          meeting.Height() < std::max(kGraze, target.share * target.rect.Height()))
        continue;
      const std::string note = fmt::format(
          "{} lies over {}, which the tutorial holds up, at {:.0f},{:.0f} to {:.0f},{:.0f} from the bottom left",
          part->Path(), target.what, meeting.min.x, meeting.min.y, meeting.max.x, meeting.max.y);
      if (std::ranges::find(found, note) == found.end()) found.push_back(note);
    }
  }
  return found;
}

std::vector<std::string> TextsUnderTutorialHint() {
  std::vector<std::pair<const GameObject*, Rect>> hints;
  World::Instance().VisitObjects(
      [&](GameObject& holder) {
        const auto* guide = holder.GetComponent<TutorialGuide>();
        if (!guide || !guide->mObjHint || !guide->mObjHint->IsActiveInHierarchy()) return;
        if (const std::optional<Rect> rect = VisibleRectOf(*guide->mObjHint))
          hints.emplace_back(guide->mObjHint.get(), *rect);
      },
      IncludeInactive::No);
  std::vector<std::string> found;
  if (hints.empty()) return found;
  for (const Graphic* graphic : ShowingGraphics()) {
    const auto* text = dynamic_cast<const RichText*>(graphic);
    if (!text || text->Text().empty() || ShownAlpha(*text) < kSeeThrough) continue;
    const GameObject& object = text->object();
    const std::optional<Rect> rect = ScreenRectOf(object) ? VisibleRectOf(object) : InTheWorld(object);
    if (!rect) continue;
    for (const auto& [hint, place] : hints) {
      if (object.IsInside(*hint)) continue;
      const Rect meeting = rect->Intersection(place);
      if (meeting.Width() < kGraze || meeting.Height() < kGraze) continue;
      found.push_back(
          fmt::format("{} lies under the tutorial's line {}: \"{}\"", object.Path(), hint->Path(), text->PlainText()));
    }
  }
  return found;
}

}  // namespace hexwatch::play
