/*
 * Encodes drawings as lone pictures or packed atlases, through the build's cache, and publishes
 * the result from spawned jobs. SpriteOf reads the sprite's settings from the root element and
 * rasterises the drawing; both kinds of output start from it. A job owns its drawings but refers
 * to the build, which must outlive it.
 */
#include "builder/pictures/publish_pictures.h"

#include <fmt/core.h>

#include <set>

#include "builder/pictures/raster.h"
#include "builder/pictures/svg_text.h"
#include "builder/pipeline/build.h"
#include "engine/core/string_utils.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {
namespace {

constexpr int kJpegQuality = 92;
// A smaller picture is cheap enough as PNG, and shows JPEG's blur more.
constexpr std::size_t kFewestJpegPixels = 512 * 512;

constexpr std::string_view kBorder = "data-border";
constexpr std::string_view kPivot = "data-pivot";
constexpr std::string_view kPixelsPerUnit = "data-pixels-per-unit";

// The attribute's numbers, of which there must be as many as there are defaults.
std::vector<float> NumbersOf(const Drawing& drawing, std::string_view attribute, const std::vector<float>& defaults) {
  // An attribute that is absent gives the defaults, while a malformed one is an error: a pivot of
  // "0.5 0" gives 0.5 and 0, but "0.5" alone is refused.
  const auto text = SvgRoot(drawing.svg).Attribute(attribute);
  if (!text) return defaults;
  const std::vector<std::string> words = Split(Trim(*text), ' ');
  std::vector<float> numbers;
  for (const std::string& word : words) {
    const std::optional<float> number = ParseFloat(word);
    if (!number || words.size() != defaults.size()) {
      throw ContentError(drawing.where, fmt::format("{} needs {} numbers", attribute, defaults.size()));
    }
    numbers.push_back(*number);
  }
  return numbers;
}

SpriteSource SpriteOf(const Drawing& drawing, float scale) {
  const std::vector<float> border = NumbersOf(drawing, kBorder, {0, 0, 0, 0});
  const std::vector<float> pivot = NumbersOf(drawing, kPivot, {0.5f, 0.5f});
  SpriteSource sprite;
  sprite.name = drawing.name;
  sprite.bitmap = Rasterise(drawing, scale);
  sprite.pivot = {pivot[0], pivot[1]};
  // Scaled along with the pixels, so the size in the world stays the same: 200 pixels at 100 per
  // unit are 2 units, and at scale 0.5 they are 100 pixels at 50 per unit, again 2. The border is
  // in pixels and scales too; the pivot is a fraction and does not.
  sprite.pixels_per_unit = NumbersOf(drawing, kPixelsPerUnit, {Sprite::kDefaultPixelsPerUnit})[0] * scale;
  sprite.border = {border[0] * scale, border[1] * scale, border[2] * scale, border[3] * scale};
  return sprite;
}

// A plain picture file has nowhere to keep a border or a pivot; an atlas of one sprite has.
std::string EncodePicture(const Drawing& drawing, float scale) {
  SpriteSource sprite = SpriteOf(drawing, scale);
  const SvgElement root = SvgRoot(drawing.svg);
  if (root.Attribute(kBorder) || root.Attribute(kPivot) || root.Attribute(kPixelsPerUnit)) {
    sprite.trim = false;
    std::vector<SpriteSource> sprites;  // Not from a list in braces, which would copy the picture.
    sprites.push_back(std::move(sprite));
    return WriteSpriteAtlas(sprites);
  }
  const Bitmap& bitmap = sprite.bitmap;
  // JPEG has no opacity, so one translucent pixel is enough to need PNG. The limit counts area,
  // not sides: 1024x256 has 262144 pixels and just reaches it.
  const bool as_jpeg = bitmap.pixels.size() >= kFewestJpegPixels && bitmap.IsOpaque();
  return as_jpeg ? EncodeJpeg(bitmap, kJpegQuality) : EncodePng(bitmap);
}

std::string EncodeAtlas(const std::vector<Drawing>& drawings) {
  // The names are views into `drawings`, which must not change while the set is in use. A repeated
  // name is refused, and the later drawing is blamed.
  std::set<std::string_view> names;
  std::vector<SpriteSource> sprites;
  sprites.reserve(drawings.size());  // A vector that grew would copy every picture.
  for (const Drawing& drawing : drawings) {
    if (!names.insert(drawing.name).second) {
      throw ContentError(drawing.where, "the atlas already has a sprite " + drawing.name);
    }
    sprites.push_back(SpriteOf(drawing, 1));
  }
  return WriteSpriteAtlas(sprites);
}

}  // namespace

Blob RenderPicture(const Build& build, const Drawing& drawing, float scale) {
  // The key is the label, the SVG text and the scale. Constants such as kJpegQuality are not in
  // it, so a change to the encoding needs another label, or results cached earlier would still
  // match.
  return build.Cache().Get(Recipe("picture 1").Add(drawing.svg).Add(scale),
                           [&] { return EncodePicture(drawing, scale); });
}

void PublishPicture(Build& build, Destination destination, Drawing drawing, float scale) {
  // Copied first, because the drawing is moved into the job in the same call that takes the place,
  // and the order of a call's arguments is not fixed.
  const Where where = drawing.where;
  build.Spawn(where, [&build, destination = std::move(destination), drawing = std::move(drawing), scale] {
    const Blob picture = RenderPicture(build, drawing, scale);
    // Any other lone picture is read as an atlas of one sprite.
    const std::string_view extension = picture.StartsWith("\x89PNG") ? ".png" : SpriteAtlas::kExtension;
    build.Publish(destination.As(extension), picture, drawing.where);
  });
}

void PublishAtlas(Build& build, Destination destination, std::vector<Drawing> drawings) {
  // An atlas without drawings has no source to blame, and front() may not be called on an empty
  // vector, so the destination's name stands in.
  const Where where = drawings.empty() ? Where{destination.name} : drawings.front().where;
  build.SpawnLong(where, [&build, where, destination = std::move(destination), drawings = std::move(drawings)] {
    Recipe recipe("atlas 1");
    // Names and order are part of the key: renaming or reordering sprites makes a new atlas even
    // if no drawing has changed.
    for (const Drawing& drawing : drawings) recipe.Add(drawing.name).Add(drawing.svg);
    const Blob atlas = build.Cache().Get(recipe, [&] { return EncodeAtlas(drawings); });
    build.Publish(destination.As(SpriteAtlas::kExtension), atlas, where);
  });
}

}  // namespace hexwatch
