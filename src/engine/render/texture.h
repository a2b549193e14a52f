// A picture that can be drawn. A texture knows nothing of GL: it keeps what it was made from, and the renderer decodes
// and uploads that when the texture is first drawn. So textures can be made, measured and dropped without a context.
//
// Texture coordinates run from (0, 0) at the top left of the picture to (1, 1) at its bottom right.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace hexwatch {

enum class TextureFilter { Smooth, Point };

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Kind {
    Encoded,        // A PNG, JPEG or GIF file.
    Pixels,         // A bitmap.
    SingleChannel,  // One byte a pixel, written piece by piece: the pages of glyphs.
    Target,         // Filled by a camera or a shader pass.
  };

  // For `DecodeAsset` and `Resources`: a lone picture, as sprite_atlas.h describes it.
  static std::shared_ptr<Texture> Decode(std::string bytes, std::string_view name);
  static std::shared_ptr<Texture> LoadBuiltIn(std::string_view path);

  // Null when the bytes are not a PNG, JPEG or GIF file.
  static std::shared_ptr<Texture> FromEncoded(std::string bytes);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  // All zero until it is written to.
  static std::shared_ptr<Texture> SingleChannel(int width, int height);
  // Transparent until it is drawn into. It gets a depth buffer if and when meshes need one.
  static std::shared_ptr<Texture> Target(int width, int height);

  Kind GetKind() const { return kind_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Vec2 Size() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }

  // Replaces a part of a single-channel texture. `values` holds the area's rows, the top one first.
  void Write(const PixelRect& area, std::span<const std::uint8_t> values);
  // Replaces the picture of a texture made from a bitmap; the size may change.
  void SetBitmap(Bitmap bitmap);

  // Takes the picture of a texture made from a bitmap out, to be edited without a copy and given back with
  // `SetBitmap`; until then the texture is empty.
  Bitmap TakeBitmap();

  // The picture of an encoded or bitmap texture; empty for a damaged file and for the other kinds.
  std::optional<Bitmap> ToBitmap() const;
  // The picture of a texture made from a bitmap, without a copy; null for the other kinds.
  const Bitmap* PixelsIfKept() const { return kind_ == Kind::Pixels ? &bitmap_ : nullptr; }
  std::span<const std::uint8_t> Values() const { return values_; }
  // Counts the changes, so that the renderer can tell when its copy is stale.
  std::uint64_t Revision() const { return revision_; }
  // The smallest band of whole rows that holds every change made after `revision`.
  PixelRect RowsChangedSince(std::uint64_t revision) const;

  std::string name;
  TextureFilter filter = TextureFilter::Smooth;
  // For a picture that is shown small and may change during a scene: its smaller copies are made with each upload,
  // before the scene needs them, and not in the middle of a frame that first shows it small.
  bool shrinks_on_upload = false;

 private:
  Texture(Kind kind, ImageSize size) : kind_(kind), size_(size) {}

  Kind kind_;
  ImageSize size_;
  std::string encoded_;
  Bitmap bitmap_;
  std::vector<std::uint8_t> values_;
  std::vector<std::uint64_t> row_revisions_;
  std::uint64_t revision_ = 0;
};

}  // namespace hexwatch
