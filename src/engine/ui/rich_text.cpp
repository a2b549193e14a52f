/*
 * Turns the text into glyphs, the glyphs into lines, and the lines into rectangles for the batch.
 * The first two results stay in the cache and are made again only when a query or Draw finds them
 * out of date. Shaped() checks the font and the literal flag, CurrentCache() then checks the
 * format and the box, and Layout() and the preferred sizes build on both. Layout coordinates start
 * at the upper left corner of the rectangle, so whatever meets the outside goes through Origin().
 */
#include "engine/ui/rich_text.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/render/quad_batch.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/hit_test.h"

namespace hexwatch {
namespace {

// A field falls by this much from a glyph's edge to the end of its spread.
constexpr float kFieldReach = 0.5f;

// The glyph's offset and bounds are fractions of the font size: at size 32, an edge at 0.5 lies 16
// units from the pen.
void AddGlyph(QuadBatch& batch, const TextGlyph& glyph, Vec2 pen, float size, Color color, const DistanceField& field) {
  const GlyphImage& image = glyph.font->ImageOf(glyph.id);
  if (!image.page) return;
  const Rect place{pen + (glyph.offset + image.bounds.min) * size, pen + (glyph.offset + image.bounds.max) * size};
  batch.AddRect({.texture = image.page.get(), .field = &field}, place, color, image.uv);
}

}  // namespace

struct RichText::Cache {
  // Empty means that the text has to be shaped again. It belongs to one font and one value of
  // `literal`.
  std::optional<ShapedText> shaped;
  bool literal = false;

  // The format and box that the layout and the two preferred sizes below were worked out for.
  TextFormat format;
  Vec2 box;
  std::optional<TextLayout> layout;
  std::optional<float> preferred_width;
  std::optional<float> preferred_height;

  // Leaves `shaped` alone, since a new box or format calls for new line breaks but not for new
  // glyphs.
  void DropMeasures() {
    layout.reset();
    preferred_width.reset();
    preferred_height.reset();
  }
};

RichText::RichText() : cache_(std::make_unique<Cache>()) { raycast_target = false; }

// Defined here because the unique_ptr can delete a Cache only where that type is complete.
RichText::~RichText() = default;

// Setting the same text again keeps the shaping and layout, so callers may do it every step.
void RichText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  OnFieldsChanged();
}

// Emptying `shaped` is enough: the next Shaped() fills it and drops the layout and measures along
// with it.
void RichText::OnFieldsChanged() { cache_->shaped.reset(); }

TextFormat RichText::Format() const {
  return {font_size, min_size, line_height, letter_spacing, ToFractions(align), wrap, keep_words};
}

// The font is looked up and compared at each call, so a new font or typeface is noticed without
// any notice being given. The text is not compared, which is why a change of it has to pass
// through OnFieldsChanged. The returned reference lasts until the next reshaping.
const ShapedText& RichText::Shaped() const {
  Typefaces& typefaces = Shared<Typefaces>();
  const std::shared_ptr<Font>& font = font_ ? font_ : typefaces.Get(typeface);
  if (!cache_->shaped || cache_->shaped->font != font || cache_->literal != literal) {
    cache_->shaped = ShapeText(literal ? LiteralText(text_) : ParseMarkup(text_), font, typefaces.Fallback());
    cache_->literal = literal;
    cache_->DropMeasures();
  }
  return *cache_->shaped;
}

// Shapes first, since both Layout and the measures read `shaped` from the cache without checking
// it. Any difference in format or box, even in height alone, drops the layout and both measures.
RichText::Cache& RichText::CurrentCache() const {
  Shaped();
  if (cache_->format != Format() || cache_->box != transform().Size()) {
    cache_->format = Format();
    cache_->box = transform().Size();
    cache_->DropMeasures();
  }
  return *cache_;
}

const TextLayout& RichText::Layout() const {
  Cache& cache = CurrentCache();
  if (!cache.layout) cache.layout = LayOutText(*cache.shaped, cache.format, cache.box);
  return *cache.layout;
}

float RichText::PreferredWidth() const {
  Cache& cache = CurrentCache();
  if (!cache.preferred_width) {
    // Wrapping is switched off in a copy, because the cached format must go on matching Format().
    TextFormat unwrapped = cache.format;
    unwrapped.wrap = false;
    cache.preferred_width = MeasureText(*cache.shaped, unwrapped, cache.box.x).x;
  }
  return *cache.preferred_width;
}

float RichText::PreferredHeight() const {
  Cache& cache = CurrentCache();
  if (!cache.preferred_height) cache.preferred_height = MeasureText(*cache.shaped, cache.format, cache.box.x).y;
  return *cache.preferred_height;
}

std::string RichText::PlainText() const { return EncodeUtf8(Shaped().source.characters); }

int RichText::CharacterCount() const { return static_cast<int>(Shaped().source.characters.size()); }

int RichText::LineCount() const { return static_cast<int>(Layout().lines.size()); }

Rect RichText::InkRect() const {
  const TextLayout& layout = Layout();
  std::optional<Rect> ink;
  for (const TextLine& line : layout.lines) {
    // A line without glyphs or area would otherwise stretch the union to a place where nothing is
    // seen.
    if (line.end <= line.begin || line.bounds.IsEmpty()) continue;
    ink = ink ? Rect{glm::min(ink->min, line.bounds.min), glm::max(ink->max, line.bounds.max)} : line.bounds;
  }
  if (!ink) return {};
  const Vec2 origin = Origin();
  return {ink->min + origin, ink->max + origin};
}

float RichText::ShownSize() const { return Layout().size; }

float RichText::SmallestShownSize() const {
  const TextLayout& layout = Layout();
  const std::vector<TextGlyph>& glyphs = Shaped().glyphs;
  std::optional<float> smallest;
  for (int i = 0; InRange(i, glyphs); ++i) {
    // For the first letter, value_or supplies its own size, so it is compared with itself. The
    // shaped and the laid out glyphs share their indices.
    if (!glyphs[i].is_space) smallest = std::min(smallest.value_or(layout.glyphs[i].size), layout.glyphs[i].size);
  }
  return smallest.value_or(0);
}

bool RichText::WrapsInsideWord() const {
  const TextLayout& layout = Layout();
  const std::vector<TextGlyph>& glyphs = Shaped().glyphs;
  return std::ranges::any_of(layout.lines, [&](const TextLine& line) {
    // A line's end is one past its last glyph. Where no glyph follows, the text itself ends there,
    // which is no wrap.
    if (line.end <= line.begin || !InRange(line.end, glyphs)) return false;
    return !KeepsWordsAfter(Shaped(), line.end - 1);
  });
}

std::vector<std::string> RichText::Lines() const {
  const std::u32string& characters = Shaped().source.characters;
  const std::vector<TextGlyph>& glyphs = Shaped().glyphs;
  // Lines count in glyphs but the text is cut by characters, and the two can differ. If a line
  // ends at glyph 5 and that glyph stands for character 6, the line shows the characters before 6.
  // An end past the last glyph maps to the character count.
  const auto character_of = [&](int glyph) {
    return InRange(glyph, glyphs) ? glyphs[glyph].character : static_cast<int>(characters.size());
  };
  std::vector<std::string> lines;
  for (const TextLine& line : Layout().lines) {
    const int begin = character_of(line.begin);
    lines.push_back(EncodeUtf8(std::u32string_view(characters).substr(begin, character_of(line.end) - begin)));
  }
  return lines;
}

bool RichText::Overflows() const { return !may_overflow && Layout().overflows; }

bool RichText::LacksGlyph() const { return Shaped().lacks_glyph; }

Vec2 RichText::Origin() const {
  const Rect rect = transform().LocalRect();
  return {rect.min.x, rect.max.y};
}

// The binary search needs the glyphs in ascending order of character. A character without a glyph
// of its own gets the caret of the next glyph. The layout must have at least one line, even for an
// empty text.
Rect RichText::CaretBefore(int character) const {
  const TextLayout& layout = Layout();
  const std::vector<TextGlyph>& glyphs = Shaped().glyphs;
  const auto next = std::ranges::lower_bound(glyphs, character, {}, &TextGlyph::character);
  const TextLine& last_line = layout.lines.back();

  // Past the last glyph, the caret stands at the right edge of the last cell, or at the left edge
  // of the last line if that has no glyphs.
  Rect caret = last_line.bounds;
  if (next != glyphs.end()) {
    caret = layout.CellOf(static_cast<int>(next - glyphs.begin()));
  } else if (last_line.end > last_line.begin) {
    caret.min.x = layout.CellOf(last_line.end - 1).max.x;
  }
  return Rect::FromSize(caret.min + Origin(), {0, caret.Height()});
}

int RichText::CaretAt(Vec2 local_point) const {
  const TextLayout& layout = Layout();
  const std::vector<TextGlyph>& glyphs = Shaped().glyphs;
  const Vec2 point = local_point - Origin();
  // The search leaves out the last line, which thereby serves any point below the text. A point
  // above the text falls to the first line.
  const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                 [&](const TextLine& candidate) { return point.y >= candidate.bounds.min.y; });
  // The middle of a cell decides: in a cell from 10 to 20, x = 14 puts the caret before the glyph
  // and x = 16 after it.
  int glyph = line->begin;
  while (glyph < line->end && layout.CellOf(glyph).Center().x < point.x) ++glyph;
  return InRange(glyph, glyphs) ? glyphs[glyph].character : CharacterCount();
}

// Returns a copy, so the link that OnClick passes on stays valid even if a listener changes this
// text.
std::optional<std::string> RichText::LinkAt(Vec2 local_point) const {
  const TextLayout& layout = Layout();
  const ShapedText& shaped = Shaped();
  for (int i = 0; InRange(i, shaped.glyphs); ++i) {
    const int link = shaped.source.StyleAt(shaped.glyphs[i].character).link;
    if (link != CharacterStyle::kNoLink && layout.CellOf(i).Contains(local_point - Origin())) {
      return shaped.source.links[link];
    }
  }
  return std::nullopt;
}

void RichText::OnClick(const PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(object(), event.position);
  if (const std::optional<std::string> link = point ? LinkAt(*point) : std::nullopt) on_link(*link);
}

void RichText::Draw(QuadBatch& batch, Color tint) const {
  tint.a *= Alpha();
  // Leaving before Layout() is asked for spares a text that cannot be seen its shaping.
  if (text_.empty() || tint.a <= 0) return;
  // All outlines first, so that none covers the letter before it.
  const DistanceField outer{(dilation + outline_width) * kFieldReach, softness * kFieldReach};
  if (outline_width > 0) DrawGlyphs(batch, outer, tint, outline_color);
  // With an outline the softness goes to the outer field alone, and the letters on top keep only
  // their dilation. With dilation 0.1 and outline 0.4, the outer field grows by 0.5 * 0.5 = 0.25
  // and the inner by 0.1 * 0.5 = 0.05.
  DrawGlyphs(batch, outline_width > 0 ? DistanceField{dilation * kFieldReach} : outer, tint, std::nullopt);
}

// `one_color` replaces the colors of the mark-up and of the graphic, as the outline needs, while
// the alpha of each style still applies, so faded letters have faded outlines.
void RichText::DrawGlyphs(QuadBatch& batch, const DistanceField& field, Color tint,
                          std::optional<Color> one_color) const {
  const TextLayout& layout = Layout();
  const ShapedText& shaped = Shaped();
  const Vec2 origin = Origin();
  for (const TextLine& line : layout.lines) {
    // Most of a long list is scrolled out of sight, and its glyphs need not even be made.
    const float slack = line.bounds.Height();
    // The line is tested with its own height added on every side, as glyphs and outlines may reach
    // beyond its bounds.
    if (!batch.MayShow({origin + line.bounds.min - slack, origin + line.bounds.max + slack})) continue;

    // The limit counts characters, spaces included: with 3, "ab cd" shows only "ab".
    for (int i = line.begin; i < line.end && shaped.glyphs[i].character < visible_characters; ++i) {
      const TextGlyph& glyph = shaped.glyphs[i];
      if (glyph.is_space) continue;
      const CharacterStyle& style = shaped.source.StyleAt(glyph.character);
      // The graphic's alpha is set to 1 here because Draw has already multiplied Alpha() into the
      // tint.
      Color color = one_color.value_or(style.color.value_or(GetColor().WithAlpha(1))) * tint;
      color.a *= style.alpha;
      AddGlyph(batch, glyph, origin + layout.glyphs[i].pen, layout.glyphs[i].size, color, field);
    }
  }
}

}  // namespace hexwatch
