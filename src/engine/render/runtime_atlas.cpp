#include "engine/render/runtime_atlas.h"

#include <algorithm>
#include <map>
#include <optional>

namespace hexwatch {
namespace {

// Each picture takes this many pixels around it along, as a built atlas keeps them.
constexpr int kGutter = 4;
// Pictures keep their place within blocks of this many pixels.
constexpr int kBlock = 8;

int Down(int value) { return value >= 0 ? value / kBlock * kBlock : -((-value + kBlock - 1) / kBlock * kBlock); }
int Up(int value) { return -Down(-value); }

}  // namespace

RuntimeAtlas::Page* RuntimeAtlas::Place(TextureFilter filter, int width, int height, int& x, int& y) {
  if (width > page_side_ || height > page_side_) return nullptr;
  for (Page& page : pages_) {
    if (page.filter != filter) continue;
    if (page.cursor_x + width > page_side_) {
      page.shelf_y += page.shelf_height;
      page.shelf_height = 0;
      page.cursor_x = 0;
    }
    if (page.shelf_y + height > page_side_) continue;
    x = page.cursor_x;
    y = page.shelf_y;
    page.cursor_x += width;
    page.shelf_height = std::max(page.shelf_height, height);
    return &page;
  }
  Page& page = pages_.emplace_back(Page{.texture = nullptr, .filter = filter});
  page.cursor_x = width;
  page.shelf_height = height;
  x = y = 0;
  return &page;
}

void RuntimeAtlas::Add(std::span<const std::shared_ptr<Sprite>> sprites) {
  // A decoded picture goes as soon as its last sprite is on a page, so that only one sheet is held at a time when
  // the sprites come sheet by sheet.
  struct Source {
    std::optional<Bitmap> bitmap;
    bool decoded = false;
    int sprites_left = 0;
  };
  std::map<const Texture*, Source> sources;
  const auto movable = [this](const std::shared_ptr<Sprite>& sprite) {
    if (!sprite || !sprite->texture || sprite->region.IsEmpty() || known_.contains(sprite.get())) return false;
    const Texture::Kind kind = sprite->texture->GetKind();
    return kind == Texture::Kind::Encoded || kind == Texture::Kind::Pixels;
  };
  for (const std::shared_ptr<Sprite>& sprite : sprites) {
    if (movable(sprite)) ++sources[sprite->texture.get()].sprites_left;
  }
  for (const std::shared_ptr<Sprite>& sprite : sprites) {
    if (!movable(sprite)) continue;
    known_.insert(sprite.get());
    const Texture& texture = *sprite->texture;
    Source& found = sources[&texture];
    if (!std::exchange(found.decoded, true)) found.bitmap = texture.ToBitmap();
    const std::optional<Bitmap> kept = --found.sprites_left == 0 ? std::move(found.bitmap) : std::nullopt;
    const std::optional<Bitmap>& source = found.sprites_left == 0 ? kept : found.bitmap;
    if (!source || source->width != texture.Width() || source->height != texture.Height()) continue;

    const PixelRect& region = sprite->region;
    const int left = Down(region.x - kGutter);
    const int top = Down(region.y - kGutter);
    const int width = Up(region.x + region.width + kGutter) - left;
    const int height = Up(region.y + region.height + kGutter) - top;
    int x = 0;
    int y = 0;
    Page* page = Place(texture.filter, width, height, x, y);
    if (!page) continue;
    if (!page->changed) {
      if (page->texture) page->bitmap = page->texture->TakeBitmap();
      // Room for the whole page at once: growing it row by row would copy it each time. Rows not yet written to
      // are not touched, so they take no memory.
      page->bitmap.pixels.reserve(static_cast<std::size_t>(page_side_) * page_side_);
      page->bitmap.width = page_side_;
      page->bitmap.height = std::max(page->bitmap.height, std::min(page_side_, Up(y + height)));
      page->changed = true;
    }
    if (page->bitmap.height < y + height) page->bitmap.height = y + height;
    page->bitmap.pixels.resize(static_cast<std::size_t>(page->bitmap.width) * page->bitmap.height);
    for (int row = 0; row < height; ++row) {
      const Pixel* from = &source->At(0, std::clamp(top + row, 0, source->height - 1));
      Pixel* to = &page->bitmap.At(x, y + row);
      for (int column = 0; column < width; ++column) to[column] = from[std::clamp(left + column, 0, source->width - 1)];
    }
    moved_.push_back({sprite, sprite->texture, region});
    sprite->region.x = x + region.x - left;
    sprite->region.y = y + region.y - top;
    // The texture is set below, once the page is whole.
    sprite->texture = nullptr;
    page_of_.push_back(static_cast<std::size_t>(page - pages_.data()));
  }
  for (Page& page : pages_) {
    if (!std::exchange(page.changed, false)) continue;
    if (page.texture) {
      page.texture->SetBitmap(std::move(page.bitmap));
    } else {
      page.texture = Texture::FromBitmap(std::move(page.bitmap));
      page.texture->name = "runtime atlas";
      page.texture->filter = page.filter;
      page.texture->shrinks_on_upload = page.filter == TextureFilter::Smooth;
    }
    page.bitmap = {};
  }
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    if (!moved_[i].sprite->texture) moved_[i].sprite->texture = pages_[page_of_[i]].texture;
  }
}

void RuntimeAtlas::Clear() {
  for (Moved& moved : moved_) {
    moved.sprite->texture = std::move(moved.texture);
    moved.sprite->region = moved.region;
  }
  moved_.clear();
  page_of_.clear();
  known_.clear();
  pages_.clear();
}

}  // namespace hexwatch
