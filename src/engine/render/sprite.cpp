/*
 * Finds one sprite, from bytes or a built-in path, and converts between its pixels, its local
 * units and texture coordinates. `Decode` always goes through an atlas, since a plain picture
 * decodes to an atlas of one sprite. `LoadBuiltIn` tries the sprite of an atlas, then the path as
 * an atlas of its own, then a PNG.
 */
#include "engine/render/sprite.h"

#include "engine/core/resources.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {
namespace {

// A lone picture under the extension that says what it is.
struct PngFile {
  static constexpr std::string_view kExtension = ".png";
  static std::shared_ptr<PngFile> Decode(std::string bytes, std::string_view name) {
    auto sprite = Sprite::Decode(std::move(bytes), name);
    return sprite ? std::make_shared<PngFile>(PngFile{std::move(sprite)}) : nullptr;
  }

  std::shared_ptr<Sprite> sprite;
};

std::shared_ptr<Sprite> OnlySprite(const std::shared_ptr<SpriteAtlas>& atlas) {
  if (!atlas) return nullptr;
  // An atlas with several sprites needs one named `kBody` to pass as a single picture; without it,
  // or when empty, it gives null.
  return atlas->Sprites().size() == 1 ? atlas->Sprites().front() : atlas->GetSprite(SpriteAtlas::kBody);
}

// Whoever holds the sprite holds its file, so that the file is not released and then read a second time.
template <class File>
std::shared_ptr<Sprite> Holding(const std::shared_ptr<File>& file, const std::shared_ptr<Sprite>& sprite) {
  // The pointer shares the file's count but points at the sprite inside it.
  return sprite ? std::shared_ptr<Sprite>(file, sprite.get()) : nullptr;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Decode(std::string bytes, std::string_view name) {
  return OnlySprite(SpriteAtlas::Decode(std::move(bytes), name));
}

std::shared_ptr<Sprite> Sprite::LoadBuiltIn(std::string_view path) {
  // "a/b/c" asks the atlas "a/b" for "c". A miss is no failure: the whole path is tried next.
  if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos) {
    const auto atlas = Resources::Load<SpriteAtlas>(path.substr(0, slash));
    if (const auto sprite = atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr) return Holding(atlas, sprite);
  }
  if (const auto lone = Resources::Load<SpriteAtlas>(path)) return Holding(lone, OnlySprite(lone));
  const auto png = Resources::Load<PngFile>(path);
  return png ? Holding(png, png->sprite) : nullptr;
}

std::shared_ptr<Sprite> Sprite::Create(const std::shared_ptr<Texture>& texture, Vec2 pivot, float pixels_per_unit) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.name = texture->name,
                                         .texture = texture,
                                         .region = {0, 0, texture->Width(), texture->Height()},
                                         .size = texture->Size(),
                                         .pivot = pivot,
                                         .pixels_per_unit = pixels_per_unit});
}

// With size 200 x 100, the pivot in the middle and 100 pixels per unit, this spans (-1, -0.5) to
// (1, 0.5).
Rect Sprite::Bounds() const { return Rect::FromSize(-pivot * size / pixels_per_unit, size / pixels_per_unit); }

Rect Sprite::VisiblePart(const Rect& place) const {
  const Vec2 scale = place.Size() / size;
  return Rect::FromSize(place.min + trim * scale, Vec2(region.width, region.height) * scale);
}

Vec2 Sprite::UvAt(Vec2 pixel) const {
  // Sprite pixels count upwards but texture rows downwards, hence the -1. For region y 10, height
  // 20 and trim y 5, pixel y 5 lands on row 30 and pixel y 25 on row 10.
  const Vec2 bottom_left(region.x, region.y + region.height);
  return (bottom_left + (pixel - trim) * Vec2(1, -1)) / texture->Size();
}

UvRect Sprite::Uv() const { return {UvAt(trim), UvAt(trim + Vec2(region.width, region.height))}; }

}  // namespace hexwatch
