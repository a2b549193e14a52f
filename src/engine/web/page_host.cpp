/*
 * Answers litehtml's requests while a page is parsed, laid out and drawn. Fonts become numbered
 * entries that text_width and draw_text look up again. Links go through Resolve and FileAt, which
 * either finds the bytes or notes the address as missing. Drawing calls end in Add, which appends
 * a mark with the current clip to the drawing that TakeDrawing later hands over.
 */
#include "engine/web/page_host.h"

#include <algorithm>

#include "engine/core/instances.h"
#include "engine/core/numbers.h"
#include "engine/core/string_utils.h"
#include "engine/core/utf8.h"
#include "engine/render/texture.h"
#include "engine/web/page_address.h"

namespace hexwatch {
namespace {

constexpr int kDefaultFontSize = 16;
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kBitsPerChannel = 8;
constexpr int kBoldWeight = 600;
// Bounds the marks that one background can add: a 1 by 1 picture over a large area stops after
// 4096 tiles.
constexpr int kMaxTiles = 4096;

// In ems.
constexpr float kAscent = 1.05f;
constexpr float kDescent = 0.3f;
constexpr float kXHeight = 0.55f;
constexpr float kUnderlineDrop = 0.15f;
constexpr float kRuleThickness = 0.06f;

// At size 16 the ascent of 1.05 em is 16.8 and rounds to 17, and the descent of 0.3 em is 4.8 and
// rounds to 5.
int Pixels(float ems, int font_size) { return RoundToInt(ems * static_cast<float>(font_size)); }

Color ToColor(const litehtml::web_color& color) {
  return Color::FromBytes(color.red, color.green, color.blue, color.alpha);
}

PixelRect ToRect(const litehtml::position& place) { return {place.x, place.y, place.width, place.height}; }

// Keeps the horizontal radius of each corner, as CornerRadii has room for one number per corner,
// so an elliptical corner is drawn round.
CornerRadii ToRadii(const litehtml::border_radiuses& radii) {
  return {radii.top_left_x, radii.top_right_x, radii.bottom_right_x, radii.bottom_left_x};
}

// Places that do not meet give a width or height of 0, not a negative one: 0 to 10 and 20 to 25
// give x 20 and width 0.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
          std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

ShapedText Shape(std::string_view text, Typeface typeface) {
  auto& typefaces = Shared<Typefaces>();
  return ShapeText(LiteralText(text), typefaces.Get(typeface), typefaces.Fallback());
}

bool IsHtmlSpace(char32_t character) {
  return std::u32string_view(U" \t\n\r\f").find(character) != std::u32string_view::npos;
}

// Where the first of a row of tiles lies, when one of them starts at `anchor` and they must cover from `edge` on.
int FirstTile(int anchor, int edge, int tile) { return edge - ((edge - anchor) % tile + tile) % tile; }

}  // namespace

litehtml::uint_ptr PageHost::create_font(const char* family, int size, int weight, litehtml::font_style style,
                                         unsigned decoration, litehtml::font_metrics* metrics) {
  const std::string_view names = family;
  // The family list is searched as one string. "Times, serif" gives the serif face, "sans-serif"
  // holds both words and gives the sans one, and so does a list with neither.
  const bool serif = names.find("serif") != std::string_view::npos && names.find("sans") == std::string_view::npos;
  metrics->ascent = Pixels(kAscent, size);
  metrics->descent = Pixels(kDescent, size);
  metrics->height = metrics->ascent + metrics->descent;
  metrics->x_height = Pixels(kXHeight, size);
  // With a decoration, the spaces must be drawn as well, or the underline would break between
  // words.
  metrics->draw_spaces = decoration != litehtml::font_decoration_none;
  fonts_.push_back({serif ? Typeface::Serif : Typeface::Sans, size, metrics->ascent, weight >= kBoldWeight,
                    style == litehtml::fontStyleItalic, decoration});
  // The count after adding is the new font's handle, one more than its index.
  return fonts_.size();
}

// Rounds once, after adding up the ems. Three glyphs of 0.53 em at size 10 make 15.9 and so 16
// pixels, where rounding them singly would give 15.
int PageHost::text_width(const char* text, litehtml::uint_ptr font) {
  float ems = 0;
  for (const TextGlyph& glyph : Shape(text, FontOf(font).typeface).glyphs) ems += glyph.advance;
  return Pixels(ems, FontOf(font).size);
}

// litehtml may end a line after any word, so the words are the runs between Unicode's line-break opportunities.
void PageHost::split_text(const char* text, const std::function<void(const char*)>& on_word,
                          const std::function<void(const char*)>& on_space) {
  // No font is passed in here, and none is needed: the result is used for its characters and line
  // breaks, not for its widths.
  const ShapedText shaped = Shape(text, Typeface::Sans);
  const std::u32string& characters = shaped.source.characters;
  // Indexed by character, not by glyph, since shaping can make the two counts differ. The loop
  // below starts at 1 because a word start is read from the glyph before it.
  std::vector<bool> starts_word(characters.size());
  for (size_t glyph = 1; glyph < shaped.glyphs.size(); ++glyph) {
    if (shaped.glyphs[glyph - 1].break_after != LineBreak::Never) starts_word[shaped.glyphs[glyph].character] = true;
  }

  std::u32string word;
  const auto end_word = [&] {
    // Taking the word out leaves it empty, so two spaces in a row do not report an empty word
    // between them.
    if (!word.empty()) on_word(EncodeUtf8(std::exchange(word, {})).c_str());
  };
  for (size_t index = 0; index < characters.size(); ++index) {
    const bool space = IsHtmlSpace(characters[index]);
    // The word is ended before its space is reported, which keeps the callbacks in text order: "a
    // b" gives word, space, space, word.
    if (space || starts_word[index]) end_word();
    if (space) {
      // The cast loses nothing, because the characters that IsHtmlSpace accepts are ASCII.
      on_space(std::string(1, static_cast<char>(characters[index])).c_str());
    } else {
      word += characters[index];
    }
  }
  // Text that does not end in a space still has its last word waiting here.
  end_word();
}

void PageHost::transform_text(std::string& text, litehtml::text_transform transform) {
  if (transform == litehtml::text_transform_lowercase) text = ToLower(text);
  if (transform == litehtml::text_transform_uppercase) text = ToUpper(text);
  // Empty text stays empty, as both substr and replace accept position 0 of an empty string.
  if (transform == litehtml::text_transform_capitalize) text.replace(0, 1, ToUpper(text.substr(0, 1)));
}

// Multiplies first, because 96 / 72 in whole numbers would be 1. So 12 points give 16 pixels and
// 10 give 13, with the fraction dropped.
int PageHost::pt_to_px(int points) const { return points * kPixelsPerInch / kPointsPerInch; }

int PageHost::get_default_font_size() const { return kDefaultFontSize; }

// A missing or empty base means the page itself, and a null link is treated as an empty one.
std::optional<std::string> PageHost::Resolve(const char* link, const char* base) const {
  // A base is always the address of a style sheet that `import_css` has resolved.
  return ResolvePageLink(base != nullptr && *base != '\0' ? base : address_, link != nullptr ? link : "");
}

const std::string* PageHost::FileAt(const std::string& address) {
  // Being in the map is what counts, not having content. A file that could not be had is stored
  // empty and is therefore not reported as missing again.
  if (const auto file = files_.find(address); file != files_.end()) return &file->second;
  // A page may ask for the same address many times, but it is listed once.
  if (std::ranges::find(missing_files_, address) == missing_files_.end()) missing_files_.push_back(address);
  return nullptr;
}

void PageHost::import_css(std::string& text, const std::string& url, std::string& base) {
  const auto address = Resolve(url.c_str(), base.c_str());
  // A link that resolves to nothing is dropped here without being reported, since there is no
  // address to fetch.
  const std::string* sheet = address ? FileAt(*address) : nullptr;
  if (sheet == nullptr) return;
  // Each sheet is handed over once, so sheets that import each other come to an end.
  text = std::exchange(files_[*address], {});
  // Relative addresses inside the sheet count from the sheet, not from the page.
  base = *address;
}

std::shared_ptr<Texture> PageHost::PictureAt(const char* source, const char* base) {
  const auto address = Resolve(source, base);
  const std::string* bytes = address ? FileAt(*address) : nullptr;
  if (bytes == nullptr) return nullptr;
  // Two links that resolve to the same address share a texture. The entry is kept whatever
  // decoding gives, so the bytes are decoded once.
  const auto [picture, is_new] = pictures_.try_emplace(*address);
  if (is_new) picture->second = Texture::FromEncoded(*bytes);
  return picture->second;
}

void PageHost::get_image_size(const char* source, const char* base, litehtml::size& size) {
  const auto picture = PictureAt(source, base);
  // A picture that is not there yet takes no room. The layout changes once the page is built again
  // with its file.
  size.width = picture ? picture->Width() : 0;
  size.height = picture ? picture->Height() : 0;
}

// The last clip already includes those around it, so storing that one is enough. It is copied into
// the mark, because the stack will have changed by the time the page is drawn.
void PageHost::Add(const litehtml::position& place, decltype(PageMark::look) look) {
  drawing_.marks.push_back(
      {ToRect(place), clips_.empty() ? std::nullopt : std::optional(clips_.back()), std::move(look)});
}

void PageHost::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                         const litehtml::position& place) {
  const PageFont& font = FontOf(handle);
  Add(place, PageWords{Shape(text, font.typeface), ToColor(color), font.size, font.ascent, font.bold, font.italic});

  // Rules are thin fills placed relative to the baseline. At size 16 with an ascent of 17, the
  // underline starts 19 pixels below the top of the place and the strike-through 13. A thickness
  // that rounds to 0 is raised to 1, so small text keeps its rule.
  const auto add_rule = [&](unsigned decoration, float drop) {
    if ((font.decoration & decoration) == 0) return;
    const int y = place.y + font.ascent + Pixels(drop, font.size);
    Add({place.x, y, place.width, std::max(1, Pixels(kRuleThickness, font.size))}, PageFill{ToColor(color)});
  };
  add_rule(litehtml::font_decoration_underline, kUnderlineDrop);
  add_rule(litehtml::font_decoration_linethrough, -kXHeight / 2);
}

void PageHost::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  // The full width is more than a corner can take, and RoundedOutline cuts it to half, which makes
  // a square place a disc. Outlined circle markers are filled too.
  const int radius = marker.marker_type == litehtml::list_style_type_square ? 0 : marker.pos.width;
  Add(marker.pos, PageFill{ToColor(marker.color), {radius, radius, radius, radius}});
}

void PageHost::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
  if (background.color.alpha > 0) {
    // The root's colour also becomes the paper, for whoever shows the drawing to use beyond the
    // marks.
    if (background.is_root) drawing_.paper = ToColor(background.color);
    Add(background.clip_box, PageFill{ToColor(background.color), ToRadii(background.border_radius)});
  }
  // A size of 0 must not reach AddTiles, where FirstTile divides by it and the loops advance by
  // it.
  if (background.image.empty() || background.image_size.width <= 0 || background.image_size.height <= 0) return;
  if (const auto texture = PictureAt(background.image.c_str(), background.baseurl.c_str()))
    AddTiles(background, texture);
}

void PageHost::AddTiles(const litehtml::background_paint& background, const std::shared_ptr<Texture>& texture) {
  const litehtml::position& area = background.clip_box;
  const auto [width, height] = background.image_size;
  const bool both = background.repeat == litehtml::background_repeat_repeat;
  const bool across = both || background.repeat == litehtml::background_repeat_repeat_x;
  const bool down = both || background.repeat == litehtml::background_repeat_repeat_y;
  // A repeated picture starts at or before the area's edge, in step with its anchor. With tiles of
  // 30, anchor 50 and edge 0, the first lies at -10, followed by 20 and 50.
  const int left = across ? FirstTile(background.position_x, area.x, width) : background.position_x;
  const int top = down ? FirstTile(background.position_y, area.y, height) : background.position_y;

  // Cuts off the tiles that stick out of the area. It is undone by del_clip below, and without
  // that later marks would be clipped too.
  set_clip(area, {}, true, true);
  int tiles = 0;
  // A direction without repeat gets a bound one past its start, so its loop runs once. Both loops
  // test the count, so reaching the limit ends them together.
  for (int y = top; y < (down ? area.bottom() : top + 1) && tiles < kMaxTiles; y += height) {
    for (int x = left; x < (across ? area.right() : left + 1) && tiles < kMaxTiles; x += width, ++tiles) {
      Add({x, y, width, height}, PagePicture{texture});
    }
  }
  del_clip();
}

void PageHost::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                            bool) {
  const auto side = [](const litehtml::border& border) {
    // litehtml lists the styles none and hidden first, so anything greater is visible. Dotted,
    // dashed and other styles are drawn solid.
    return border.width > 0 && border.style > litehtml::border_style_hidden
               ? PageBorder::Side{border.width, ToColor(border.color)}
               : PageBorder::Side{};
  };
  const PageBorder border{{side(borders.top), side(borders.right), side(borders.bottom), side(borders.left)},
                          ToRadii(borders.radius)};
  if (std::ranges::any_of(border.sides, &PageBorder::Side::width)) Add(place, border);
}

void PageHost::set_clip(const litehtml::position& area, const litehtml::border_radiuses&, bool, bool) {
  // Narrowing by the clip below it means an inner box cannot show more than its outer one. Rounded
  // clip corners are treated as square.
  clips_.push_back(clips_.empty() ? ToRect(area) : Intersection(clips_.back(), ToRect(area)));
}

void PageHost::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  // The view stands in for the whole device, so width and device-width queries give the same
  // answer.
  media.width = media.device_width = view_.width;
  media.height = media.device_height = view_.height;
  media.color = kBitsPerChannel;
  media.resolution = kPixelsPerInch;
}

}  // namespace hexwatch
