/*
 * Makes textures of each kind and keeps the data behind them in main memory. Pictures that come
 * from the sprite loader are first restored to their untrimmed size. The methods that change a
 * picture raise one shared revision counter, and Write also stamps the rows it touches with the
 * new value. RowsChangedSince compares those stamps with a revision that the caller remembered.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/render/sprite.h"

namespace hexwatch {
namespace {

// A texture has no margins of its own, so those that were trimmed away are put back.
std::shared_ptr<Texture> WholePicture(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return nullptr;
  const PixelRect& region = sprite->region;
  const IVec2 size = sprite->size;
  // An untrimmed sprite that fills its page needs no decoding, so the page's own texture is handed
  // out, shared with the sprite.
  if (size == IVec2(sprite->texture->Size()) && size == IVec2(region.width, region.height)) return sprite->texture;
  const std::optional<Bitmap> page = sprite->texture->ToBitmap();
  if (!page) return nullptr;
  Bitmap whole(size.x, size.y);
  const IVec2 trim = sprite->trim;
  // trim.y counts from the bottom and Paste from the top. With a height of 100, a trim.y of 10 and
  // a region 60 high, the paste starts at row 30 and leaves 10 rows below it.
  whole.Paste(*page, region, trim.x, size.y - trim.y - region.height);
  auto texture = Texture::FromBitmap(std::move(whole));
  texture->name = sprite->name;
  return texture;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::string bytes, std::string_view name) {
  return WholePicture(Sprite::Decode(std::move(bytes), name));
}

std::shared_ptr<Texture> Texture::LoadBuiltIn(std::string_view path) { return WholePicture(Sprite::LoadBuiltIn(path)); }

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes) {
  // Only the size is needed now. ToBitmap decodes the bytes later, so damage further on in the
  // file shows up there and not here.
  const std::optional<ImageSize> size = ReadImageSize(bytes);
  if (!size) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(Kind::Encoded, *size));
  texture->encoded_ = std::move(bytes);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  std::shared_ptr<Texture> texture(new Texture(Kind::Pixels, {}));
  texture->SetBitmap(std::move(bitmap));
  return texture;
}

std::shared_ptr<Texture> Texture::SingleChannel(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture(Kind::SingleChannel, {width, height}));
  // The cast comes before the product, so that it is not computed in int. Row stamps start at 0,
  // like the revision, so no row counts as changed before the first Write.
  texture->values_.resize(static_cast<std::size_t>(width) * height);
  texture->row_revisions_.resize(height);
  return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
  return std::shared_ptr<Texture>(new Texture(Kind::Target, {std::max(width, 1), std::max(height, 1)}));
}

void Texture::Write(const PixelRect& area, std::span<const std::uint8_t> values) {
  assert(kind_ == Kind::SingleChannel && values.size() >= static_cast<std::size_t>(area.width) * area.height);
  assert(area.x >= 0 && area.y >= 0 && area.x + area.width <= Width() && area.y + area.height <= Height());
  // Raised before the rows are stamped, so that the stamps exceed any revision read earlier. If
  // the revision was 4, the rows written now get 5, and RowsChangedSince(4) finds them.
  ++revision_;
  for (int row = 0; row < area.height; ++row) {
    const std::ptrdiff_t y = area.y + row;
    std::ranges::copy(values.subspan(static_cast<std::size_t>(row) * area.width, area.width),
                      values_.begin() + y * Width() + area.x);
    row_revisions_[y] = revision_;
  }
}

void Texture::SetBitmap(Bitmap bitmap) {
  assert(kind_ == Kind::Pixels);
  ++revision_;
  size_ = {bitmap.width, bitmap.height};
  bitmap_ = std::move(bitmap);
}

Bitmap Texture::TakeBitmap() {
  assert(kind_ == Kind::Pixels);
  ++revision_;
  size_ = {};
  // The kind stays Pixels, so SetBitmap accepts the picture back. Taking and returning it raises
  // the revision twice.
  return std::exchange(bitmap_, {});
}

std::optional<Bitmap> Texture::ToBitmap() const {
  if (kind_ == Kind::Encoded) return DecodeImage(encoded_);
  if (kind_ == Kind::Pixels) return bitmap_;
  return std::nullopt;
}

// Changes to rows 2 and 7 give one band from row 2 with a height of 6, unchanged rows between them
// included. Without a newer row, `first` stays at or above `end` and the result is an empty
// rectangle, as it is for the kinds that keep no row stamps.
PixelRect Texture::RowsChangedSince(std::uint64_t revision) const {
  int first = Height();
  int end = 0;
  for (int row = 0; row < static_cast<int>(row_revisions_.size()); ++row) {
    if (row_revisions_[row] <= revision) continue;
    first = std::min(first, row);
    end = row + 1;
  }
  return first < end ? PixelRect{0, first, Width(), end - first} : PixelRect{};
}

}  // namespace hexwatch
