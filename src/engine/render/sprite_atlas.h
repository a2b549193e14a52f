// Named sprites that share a few textures, so that they are drawn together. An atlas is one self-contained file.
//
// A lone picture, which `Sprite` and `Texture` decode, is a plain PNG or JPEG file or, if it needs a pivot or a border,
// an atlas of one sprite. Built in, it lies at PATH.atlas whichever of these it is, or at PATH.png.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace hexwatch {

class SpriteAtlas {
 public:
  // An atlas that has a sprite of this name can also be read as that one picture.
  static constexpr char kBody[] = "body";

  explicit SpriteAtlas(std::vector<std::shared_ptr<Sprite>> sprites);

  static constexpr std::string_view kExtension = ".atlas";
  // Null when the bytes are not sound. A plain picture becomes an atlas of one sprite.
  static std::shared_ptr<SpriteAtlas> Decode(std::string bytes, std::string_view name);

  // Null when the atlas has no such sprite.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  // Sorted by name, byte by byte.
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }

 private:
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

// One picture on its way into an atlas.
struct SpriteSource {
  std::string name;
  Bitmap bitmap;
  Vec2 pivot{0.5f, 0.5f};
  float pixels_per_unit = Sprite::kDefaultPixelsPerUnit;
  SpriteBorder border;
  bool trim = true;  // Leave the transparent margins out. The sprite keeps its size and pivot.
};

// Packs the pictures onto as many pages as they need and answers the atlas file. Equal pictures are stored once, and
// the same sources always give the same bytes. Safe to call from any thread.
std::string WriteSpriteAtlas(const std::vector<SpriteSource>& sources,
                             std::string (*encode_page)(const Bitmap&) = EncodePng);

}  // namespace hexwatch
