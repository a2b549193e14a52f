// A picture, or a part of one, with the point that it hangs from and the edges that must not stretch.
//
// A layout names a built-in sprite as "folder/name": the sprite `name` of the atlas "folder", or else the lone picture
// of that path. Code asks `Resources::Load<Sprite>` for the same.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace hexwatch {

// The margins, in pixels, that keep their size when a sprite is drawn in nine slices.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  FIELDS(left, bottom, right, top)
};

// The texture coordinates of a rectangle's bottom left and top right corners. The default shows a whole texture.
struct UvRect {
  Vec2 bottom_left{0, 1};
  Vec2 top_right{1, 0};
};

struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 100;

  // For `DecodeAsset` and `Resources`.
  static std::shared_ptr<Sprite> Decode(std::string bytes, std::string_view name);
  static std::shared_ptr<Sprite> LoadBuiltIn(std::string_view path);

  // A sprite that covers the whole texture and has its name. Null without a texture.
  static std::shared_ptr<Sprite> Create(const std::shared_ptr<Texture>& texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixels_per_unit = kDefaultPixelsPerUnit);

  // Where the whole picture lies around the pivot, in world units.
  Rect Bounds() const;
  // The part of `place` that is left of the picture after trimming, when the whole picture is stretched over it.
  Rect VisiblePart(const Rect& place) const;
  // The texture coordinates of a point of the whole picture, given in pixels from its bottom left.
  Vec2 UvAt(Vec2 pixel) const;
  // The texture coordinates of the visible part.
  UvRect Uv() const;

  std::string name;
  std::shared_ptr<Texture> texture;
  PixelRect region;        // Where the visible part lies in the texture.
  Vec2 size;               // Of the whole picture, in pixels, as it was before its transparent margins were trimmed.
  Vec2 trim;               // From the bottom left of the whole picture to that of the visible part, in pixels.
  Vec2 pivot{0.5f, 0.5f};  // As a fraction of `size`, from the bottom left.
  float pixels_per_unit = kDefaultPixelsPerUnit;
  SpriteBorder border;  // A sprite with a border is never trimmed.
};

}  // namespace hexwatch
