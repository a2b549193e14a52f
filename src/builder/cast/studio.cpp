/*
 * Dresses and poses a look once as a sitter, then draws portraits, story sprites and battle
 * sprites from it. The settings give each view as a size in pixels plus the centre and width to
 * show, and the drawing code works with the scale and top-left corner derived from them. Drawing
 * leaves the studio and the sitter unchanged, so one sitter serves many pictures in any order.
 */
#include "builder/cast/studio.h"

#include <fmt/core.h>

#include <algorithm>

#include "builder/pictures/raster.h"
#include "builder/pipeline/source_tree.h"

namespace hexwatch {
namespace {

constexpr char kSettings[] = "cast/portraits.yaml";
constexpr int kStances = 4;
// All that an expression changes, in the face's own units.
constexpr Rect kFeatures{{-112, -52}, {112, 116}};

// The frame, with its centre and width measured from `origin` in steps of `unit`.
Framing FramingOf(const SourceNode& frame, Vec2 origin = Vec2(0), float unit = 1) {
  const Vec2 pixels = ReadPoint(frame["pixels"]);
  // The width alone sets the scale. A frame 512 pixels across with width 256 and unit 1 gets scale
  // 2, and its left edge lies 512 / (2 * 2) = 128 left of the centre.
  const float scale = pixels.x / (frame["width"].Float() * unit);
  const Vec2 centre = origin + ReadPoint(frame["centre"]) * unit;
  return {pixels, centre - pixels / (2 * scale), scale, frame["contour"].Float()};
}

// The pixels of the view that the features of the face can touch.
PixelRect FaceWindow(const JointPlacement& face, const Framing& view) {
  Vec2 min = view.pixels;
  Vec2 max(0);
  // All four corners are mapped, since a tilted face can have its extremes at any of them.
  for (const float x : {kFeatures.min.x, kFeatures.max.x}) {
    for (const float y : {kFeatures.min.y, kFeatures.max.y}) {
      const Vec2 pixel = (Vec2(face.matrix * Vec3(x, y, 1)) - view.top_left) * view.scale;
      min = glm::min(min, pixel);
      max = glm::max(max, pixel);
    }
  }
  // Rounded outwards to take in partly covered pixels, and clipped to the view: 10.4 to 50.2
  // becomes corner 10 and size 41.
  const IVec2 corner = glm::max(glm::floor(min), Vec2(0));
  const IVec2 size = glm::min(IVec2(glm::ceil(max)), view.pixels) - corner;
  return {corner.x, corner.y, size.x, size.y};
}

Drawing Take(const Sitter& sitter, const std::string& expression, const Framing& view) {
  DollPose pose = sitter.stance;
  return {expression, sitter.doll.Draw(pose += sitter.doll.FindPose(expression), view), sitter.where};
}

}  // namespace

Studio::Studio(const SourceTree& sources)
    : wardrobe_(sources), settings_(sources.Load(kSettings)), settings_text_(sources.Read(kSettings)) {
  for (const SourceNode& name : settings_["expressions"].Items()) expressions_.push_back(name.Text());
  // StorySprites draws the body with the first expression, so the list must not be empty.
  if (expressions_.empty()) settings_["expressions"].Fail("needs at least one expression");
}

Sitter Studio::Seat(const SourceNode& look, int promotion, int variety) const {
  Doll doll = wardrobe_.Dress(look, promotion);
  const bool has_shield = std::ranges::count(doll.parts, "shield", &DollPart::category) > 0;
  const std::string stance = has_shield ? "guarded" : fmt::format("stance{}", (variety + promotion) % kStances + 1);
  // Looked up before the doll is moved from. Without a shield, variety 3 and promotion 1 give
  // "stance1 hold2", as (3 + 1) % 4 + 1 is 1.
  const DollPose pose = doll.FindPose(fmt::format("{} hold{}", stance, promotion + 1));
  // Without the stance, dolls that differ only in it would get the same recipe.
  doll.recipe += stance;
  return {std::move(doll), pose, look.where};
}

Recipe Studio::RecipeFor(const Sitter& sitter, std::string_view picture) const {
  return Recipe("doll picture 2").Add(settings_text_).Add(sitter.doll.recipe).Add(picture);
}

std::vector<std::string> Studio::Closeups() const {
  std::vector<std::string> kinds;
  for (const SourceNode& closeup : settings_["closeups"].Members()) kinds.push_back(closeup.key);
  return kinds;
}

Drawing Studio::Portrait(const Sitter& sitter, const std::string& kind, const std::string& expression) const {
  // A kind found among the figures is framed from the doll's origin. A close-up is framed from the
  // face's origin in units of the face's own scale, so it follows the face.
  if (const SourceNode* whole = settings_["figures"].Find(kind)) return Take(sitter, expression, FramingOf(*whole));
  const JointPlacement face = sitter.doll.Face(sitter.stance);
  return Take(sitter, expression, FramingOf(settings_["closeups"][kind], face.Origin(), glm::length(face.matrix[0])));
}

std::vector<SpriteSource> Studio::StorySprites(const Sitter& sitter) const {
  const Framing whole = FramingOf(settings_["figures"][kFull]);
  const PixelRect window = FaceWindow(sitter.doll.Face(sitter.stance), whole);
  Framing face = whole;
  face.pixels = {window.width, window.height};
  // Keeps the scale and shifts the view by whole pixels, so the face lands exactly over the body:
  // a window at x 100 with scale 2 moves the view by 50.
  face.top_left += Vec2(window.x, window.y) / whole.scale;

  // Reserved, since a sprite does not promise to move without throwing and a vector that grows would copy each picture.
  std::vector<SpriteSource> sprites;
  sprites.reserve(expressions_.size() + 1);
  sprites.push_back({SpriteAtlas::kBody, Rasterise(Take(sitter, expressions_.front(), whole))});
  for (const std::string& expression : expressions_) {
    sprites.push_back({expression, Bitmap(whole.pixels.x, whole.pixels.y)});
    sprites.back().bitmap.Paste(Rasterise(Take(sitter, expression, face)), {0, 0, window.width, window.height},
                                window.x, window.y);
  }
  return sprites;
}

Drawing Studio::BattleDrawing(const Sitter& sitter, const std::string& frame) const {
  const Doll& doll = sitter.doll;
  if (frame == kMissileLayer) return {frame, doll.DrawMissile(FramingOf(settings_["missile"])), sitter.where};
  return {frame, doll.Draw(doll.FindPose(frame), FramingOf(settings_["battle"])), sitter.where};
}

SpriteSource Studio::BattleSprite(const Sitter& sitter, const std::string& frame) const {
  const SourceNode& framing = settings_[frame == kMissileLayer ? "missile" : "battle"];
  const Framing view = FramingOf(framing);
  // Where the doll's origin falls, as a fraction of the frame. With scale 1, 256 pixels and a top
  // left of (-128, -192) that is (0.5, 0.75), passed on as (0.5, 0.25) because y is counted from
  // the bottom there.
  const Vec2 origin = -view.top_left * view.scale / Vec2(view.pixels);
  return {frame, Rasterise(BattleDrawing(sitter, frame)), {origin.x, 1 - origin.y}, framing["pixels_per_unit"].Float()};
}

}  // namespace hexwatch
