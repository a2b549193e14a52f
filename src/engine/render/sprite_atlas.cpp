/*
 * Writes and reads atlas files. Writing cuts each picture to the part worth keeping, merges equal
 * ones into tiles, arranges these on pages and encodes the pages. The index is finished last,
 * because it holds the byte length of each encoded page, yet it stands before them in the file.
 * Reading cuts the pages apart by those lengths and then builds sprites that point into them; one
 * bad page or entry makes the whole atlas null.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/codec.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

// The file is this line, the index as one line of JSON, and then the pages, each a picture file.
constexpr std::string_view kMagic = "HXAT1\n";
// A goal, not a hard limit: a picture that exceeds it with its gutter gets a larger page.
constexpr int kPageSide = 2048;
// Each picture's edge is repeated this far, so that filtering, also of smaller copies, does not reach its neighbours.
constexpr int kGutter = 4;

// `corner` counts from the top left of the page, but `trim` from the bottom left of the untrimmed
// picture.
struct IndexEntry {
  std::string name;
  std::size_t page = 0;
  IVec2 corner;
  IVec2 extent;
  IVec2 size;
  IVec2 trim;
  Vec2 pivot;
  float pixels_per_unit = 0;
  SpriteBorder border;
  FIELDS(name, page, corner, extent, size, trim, pivot, pixels_per_unit, border)
};

struct Index {
  std::vector<std::size_t> page_bytes;
  std::vector<IndexEntry> sprites;
  FIELDS(page_bytes, sprites)
};

// Compares with `room - corner` because the numbers come from a file and `corner + extent` could
// overflow. Corner 10 and extent 20 fit a room of 30, but not one of 29. An extent of zero passes.
bool Fits(IVec2 corner, IVec2 extent, IVec2 room) {
  const auto fits = [&](int axis) {
    return corner[axis] >= 0 && extent[axis] >= 0 && room[axis] > 0 && room[axis] <= kMaxImageSide &&
           extent[axis] <= room[axis] - corner[axis];
  };
  return fits(0) && fits(1);
}

std::shared_ptr<Sprite> MakeSprite(const IndexEntry& entry, const std::vector<std::shared_ptr<Texture>>& pages) {
  // The page number must be checked before it is used below. The negated comparison also turns
  // away NaN.
  if (entry.page >= pages.size() || !(entry.pixels_per_unit > 0)) return nullptr;
  if (!Fits(entry.corner, entry.extent, pages[entry.page]->Size()) || !Fits(entry.trim, entry.extent, entry.size))
    return nullptr;
  return std::make_shared<Sprite>(Sprite{entry.name,
                                         pages[entry.page],
                                         {entry.corner.x, entry.corner.y, entry.extent.x, entry.extent.y},
                                         entry.size,
                                         entry.trim,
                                         entry.pivot,
                                         entry.pixels_per_unit,
                                         entry.border});
}

// A distinct picture and its place.
struct Tile {
  Bitmap bitmap;
  std::size_t page = 0;
  IVec2 corner;
};

// One transparent pixel is kept around a trimmed picture, so that its edge stays smooth when it turns.
PixelRect KeptPart(const SpriteSource& source) {
  const Bitmap& bitmap = source.bitmap;
  if (!source.trim || !source.border.IsEmpty()) return {0, 0, bitmap.width, bitmap.height};
  const PixelRect visible = bitmap.VisibleBounds();
  // Visible pixels from x 10, 5 wide, are kept from 9 to 16, so 7 wide. At the picture's edge
  // there is no pixel to add, and the clamps leave that side as it is.
  const int x = std::max(visible.x - 1, 0);
  const int y = std::max(visible.y - 1, 0);
  return {x, y, std::min(visible.x + visible.width + 1, bitmap.width) - x,
          std::min(visible.y + visible.height + 1, bitmap.height) - y};
}

// Fills shelves with the tallest tiles first, on pages about as wide as they are high. Answers the pages' sizes.
std::vector<IVec2> Arrange(std::vector<Tile>& tiles, int gutter) {
  const auto room = [&](const Tile* tile) { return IVec2(tile->bitmap.width, tile->bitmap.height) + 2 * gutter; };
  std::vector<Tile*> order;
  double area = 0;
  int widest = 0;
  for (Tile& tile : tiles) {
    order.push_back(&tile);
    area += static_cast<double>(room(&tile).x) * room(&tile).y;
    widest = std::max(widest, room(&tile).x);
  }
  // Being stable, the sort keeps equally high tiles in source order, so that the same sources give
  // the same file.
  std::ranges::stable_sort(order, std::greater(), [&](const Tile* tile) { return room(tile).y; });
  constexpr double kWasteAllowance = 1.3;
  // Four tiles of 108 x 108 with gutters cover 46656 pixels, which gives a width of 247: two tiles
  // to a shelf and a page of 216 x 216.
  const int width = std::max(widest, std::min(CeilToInt(std::sqrt(area * kWasteAllowance)), kPageSide));

  std::vector<IVec2> pages;
  IVec2 cursor;
  for (Tile* tile : order) {
    // The page's height so far is the bottom of the current shelf, so the next shelf starts there.
    // Later tiles on a shelf are no higher than its first, thanks to the sort.
    if (!pages.empty() && cursor.x + room(tile).x > width) cursor = {0, pages.back().y};
    // On a first shelf the height is not tested, so that tiles higher than `kPageSide` can stand
    // side by side instead of opening a page each.
    if (pages.empty() || (cursor.y > 0 && cursor.y + room(tile).y > kPageSide)) {
      pages.emplace_back();
      cursor = {0, 0};
    }
    tile->page = pages.size() - 1;
    tile->corner = cursor + gutter;
    pages.back() = glm::max(pages.back(), cursor + room(tile));
    cursor.x += room(tile).x;
  }
  return pages;
}

void PasteWithGutter(const Tile& tile, int gutter, Bitmap& page) {
  const Bitmap& bitmap = tile.bitmap;
  // An empty bitmap has no edge pixel to repeat, and the clamp below would get an upper bound
  // under its lower one.
  if (bitmap.pixels.empty()) return;
  const int left = tile.corner.x;
  // Rows above and below the picture repeat its first and last row, which fills the corners too. A
  // row 3 wide with a gutter of 4 writes 11 pixels. The gutter must be the one given to `Arrange`,
  // or this would run over neighbours.
  for (int y = -gutter; y < bitmap.height + gutter; ++y) {
    const Pixel* row = &bitmap.At(0, std::clamp(y, 0, bitmap.height - 1));
    Pixel* out = std::fill_n(&page.At(left - gutter, tile.corner.y + y), gutter, row[0]);
    std::fill_n(std::copy_n(row, bitmap.width, out), gutter, row[bitmap.width - 1]);
  }
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::vector<std::shared_ptr<Sprite>> sprites) : sprites_(std::move(sprites)) {
  // `GetSprite` searches by halves and relies on this order. Of sprites with the same name, it
  // finds the one that was given first.
  std::ranges::stable_sort(sprites_, {}, &Sprite::name);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sprites_, name, {}, &Sprite::name);
  return found != sprites_.end() && (*found)->name == name ? *found : nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(std::string bytes, std::string_view name) {
  const auto read_page = [&](std::string page_bytes) {
    auto texture = Texture::FromEncoded(std::move(page_bytes));
    if (texture) texture->name = name;
    return texture;
  };
  if (!bytes.starts_with(kMagic)) {
    const auto sprite = Sprite::Create(read_page(std::move(bytes)));
    return sprite ? std::make_shared<SpriteAtlas>(std::vector{sprite}) : nullptr;
  }

  // `rest` looks into `bytes`, which must therefore stay unmoved from here on.
  std::string_view rest = std::string_view(bytes).substr(kMagic.size());
  const std::size_t index_length = rest.find('\n');
  if (index_length == std::string_view::npos) return nullptr;
  const Result<Index> index = FromJsonText<Index>(rest.substr(0, index_length));
  if (!index) return nullptr;
  rest.remove_prefix(index_length + 1);

  std::vector<std::shared_ptr<Texture>> pages;
  for (const std::size_t length : index->page_bytes) {
    // The length is checked first, so that a page cut short is refused rather than read as a
    // smaller one.
    if (length > rest.size() || !pages.emplace_back(read_page(std::string(rest.substr(0, length))))) return nullptr;
    rest.remove_prefix(length);
  }
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const IndexEntry& entry : index->sprites) {
    if (!sprites.emplace_back(MakeSprite(entry, pages))) return nullptr;
  }
  return std::make_shared<SpriteAtlas>(std::move(sprites));
}

std::string WriteSpriteAtlas(const std::vector<SpriteSource>& sources, std::string (*encode_page)(const Bitmap&)) {
  Index index;
  std::vector<Tile> tiles;
  std::vector<std::size_t> tile_of_sprite;
  for (const SpriteSource& source : sources) {
    const PixelRect kept = KeptPart(source);
    Bitmap bitmap(kept.width, kept.height);
    bitmap.Paste(source.bitmap, kept, 0, 0);
    // Pictures A, B, A get the tiles 0, 1, 0. An unknown bitmap gets the number that the next line
    // then gives it by appending. Comparing after the cut lets pictures that differ in their
    // transparent margins share a tile.
    tile_of_sprite.push_back(std::ranges::find(tiles, bitmap, &Tile::bitmap) - tiles.begin());
    if (tile_of_sprite.back() == tiles.size()) tiles.push_back({std::move(bitmap)});
    index.sprites.push_back({.name = source.name,
                             .extent = {kept.width, kept.height},
                             .size = {source.bitmap.width, source.bitmap.height},
                             .trim = {kept.x, source.bitmap.height - kept.y - kept.height},
                             .pivot = source.pivot,
                             .pixels_per_unit = source.pixels_per_unit,
                             .border = source.border});
  }

  // A single tile has no neighbours to keep away from, so its page is exactly the kept picture.
  const int gutter = tiles.size() > 1 ? kGutter : 0;
  const std::vector<IVec2> page_sizes = Arrange(tiles, gutter);
  for (std::size_t i = 0; i < index.sprites.size(); ++i) {
    // Sprites that share a tile get the same place here, while their own size, trim and pivot stay
    // apart.
    index.sprites[i].page = tiles[tile_of_sprite[i]].page;
    index.sprites[i].corner = tiles[tile_of_sprite[i]].corner;
  }
  std::string pages;
  for (std::size_t number = 0; number < page_sizes.size(); ++number) {
    Bitmap page(page_sizes[number].x, page_sizes[number].y);
    for (const Tile& tile : tiles) {
      if (tile.page == number) PasteWithGutter(tile, gutter, page);
    }
    const std::string file = encode_page(page);
    index.page_bytes.push_back(file.size());
    pages += file;
  }
  return std::string(kMagic) + ToJsonText(index) + '\n' + pages;
}

}  // namespace hexwatch
