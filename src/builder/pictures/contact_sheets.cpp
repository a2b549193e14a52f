/*
 * Gathers drawings by sheet name and lays them out as pages of captioned cells, saved as PNG
 * files. Add stores a copy of a drawing; Write later chooses one grid for a whole sheet, cuts its
 * drawings into pages and spawns a job for each page. A job renders the background and captions as
 * one SVG, then blends the drawings over it. The jobs see the stored drawings through spans, so
 * the sheets must stay alive and unchanged until the jobs are done.
 */
#include "builder/pictures/contact_sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "builder/pictures/raster.h"
#include "builder/pictures/svg_text.h"
#include "builder/pipeline/build.h"
#include "engine/core/files.h"

namespace hexwatch {
namespace {

constexpr int kPageWidth = 1920;
constexpr int kTallestPage = 2400;
constexpr int kSmallestCell = 120;
constexpr int kLargestCell = 464;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 22;
constexpr int kCaptionSize = 15;

struct Grid {
  ImageSize cell;
  int columns = 1;

  int RowHeight() const { return cell.height + kCaptionHeight + kGap; }
  // With 4 columns, index 5 is the second cell of the second row: 5 % 4 = 1 here, 5 / 4 = 1 in
  // Top.
  int Left(int index) const { return kGap + index % columns * (cell.width + kGap); }
  int Top(int index) const { return kGap + index / columns * RowHeight(); }
};

// Cells have the size of the sheet's middling drawing, within limits.
Grid GridFor(const std::vector<Drawing>& drawings) {
  std::vector<ImageSize> sizes;
  sizes.reserve(drawings.size());
  for (const Drawing& drawing : drawings) sizes.push_back(SizeOf(drawing));
  std::ranges::sort(sizes, {}, [](ImageSize size) { return size.width * size.height; });
  // The upper median by area, so a few huge or tiny drawings do not set the cell. It needs at
  // least one drawing, which holds because Add creates a sheet by putting a drawing into it.
  const ImageSize typical = sizes[sizes.size() / 2];
  // With kLargestCell among the candidates the cell is never scaled up: 1000x500 becomes 464x232,
  // while 100x50 stays as it is and is then raised to 120x120.
  const int longest = std::max({typical.width, typical.height, kLargestCell});
  const ImageSize cell{std::max(typical.width * kLargestCell / longest, kSmallestCell),
                       std::max(typical.height * kLargestCell / longest, kSmallestCell)};
  // Cells 464 wide give 1908 / 476 = 4 columns, cells 120 wide give 1908 / 132 = 14.
  return {cell, (kPageWidth - kGap) / (cell.width + kGap)};
}

Bitmap EmptyPage(const Grid& grid, std::span<const Drawing> drawings) {
  const int count = static_cast<int>(drawings.size());
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}")"
                                R"( font-family="Noto Sans CJK JP" text-anchor="middle" fill="#F6EEDC">)"
                                R"(<rect width="100%" height="100%" fill="#4A5282"/>)",
                                kPageWidth, grid.Top(count - 1) + grid.RowHeight());
  for (int i = 0; i < count; ++i) {
    // A letter is about half as wide as the font is large.
    const int fitting_size = 2 * grid.cell.width / std::max(static_cast<int>(drawings[i].name.size()), 1);
    // In a cell 120 wide, a name of 20 letters gets size 240 / 20 = 12; up to 16 letters keep
    // kCaptionSize.
    svg += fmt::format(R"(<text x="{}" y="{}" font-size="{}">{}</text>)", grid.Left(i) + grid.cell.width / 2,
                       grid.Top(i) + grid.cell.height + kCaptionHeight, std::min(fitting_size, kCaptionSize),
                       EscapeXml(drawings[i].name));
  }
  return Rasterise({"contact sheet", svg + "</svg>", {}});
}

// Blends by the picture's opacity and leaves the page's own alone: 200 at opacity 128 over 100
// gives (25600 + 12700) / 255 = 150. Nothing is clipped, so the picture must lie inside the page.
void DrawOver(Bitmap& page, const Bitmap& picture, int left, int top) {
  constexpr int kOpaque = 255;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel over = picture.At(x, y);
      Pixel& under = page.At(left + x, top + y);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        under.*channel =
            static_cast<std::uint8_t>((over.*channel * over.a + under.*channel * (kOpaque - over.a)) / kOpaque);
      }
    }
  }
}

void WritePage(const Path& file, const Grid& grid, std::span<const Drawing> drawings) {
  Bitmap page = EmptyPage(grid, drawings);
  for (int i = 0; i < std::ssize(drawings); ++i) {
    const ImageSize size = SizeOf(drawings[i]);
    // The 1 keeps small drawings from being enlarged; they are centred in their cell instead.
    const float scale = std::min(
        {1.0f, static_cast<float>(grid.cell.width) / size.width, static_cast<float>(grid.cell.height) / size.height});
    const Bitmap picture = Rasterise(drawings[i], scale);
    DrawOver(page, picture, grid.Left(i) + (grid.cell.width - picture.width) / 2,
             grid.Top(i) + (grid.cell.height - picture.height) / 2);
  }
  if (!WriteFile(file, EncodePng(page))) throw std::runtime_error("cannot be written");
}

}  // namespace

void ContactSheets::Add(const std::string& sheet, const Drawing& drawing) {
  if (!Wanted()) return;
  const std::scoped_lock lock(mutex_);
  sheets_[sheet].push_back(drawing);
}

void ContactSheets::Write(Build& build) {
  for (const auto& [name, drawings] : sheets_) {
    const Grid grid = GridFor(drawings);
    // Never zero, as the tallest row is 464 + 22 + 12 = 498, which fits 4 times. With 4 columns
    // that makes 16 per page, so 40 drawings fill a plain page, then "_2" and "_3".
    const std::size_t per_page = grid.columns * (kTallestPage / grid.RowHeight());
    for (std::size_t first = 0; first < drawings.size(); first += per_page) {
      const auto page = std::span(drawings).subspan(first, std::min(per_page, drawings.size() - first));
      const std::string number = first == 0 ? "" : fmt::format("_{}", first / per_page + 1);
      const Path file = folder_ / (name + number + ".png");
      build.Spawn({file.string()}, [=] { WritePage(file, grid, page); });
    }
  }
}

}  // namespace hexwatch
