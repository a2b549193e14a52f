#include "engine/text/text_layout.h"

#include <algorithm>

namespace hexwatch {
namespace {

// A box that was sized from a measurement must fit despite rounding.
constexpr float kTolerance = 0.5f;
constexpr float kShrinkPrecision = 0.5f;

// Where a line may end in a text that keeps its words: after a space, or after the middle dot that parts the words of
// a foreign name in Japanese ("ムッシュ・ノワール").
bool EndsWord(const ShapedText& text, const TextGlyph& glyph) {
  const char32_t c = text.source.characters[glyph.character];
  return glyph.is_space || c == U'\u30FB' || c == U'\uFF65' || c == U'\u00B7';
}

}  // namespace

bool KeepsWordsAfter(const ShapedText& text, int glyph) {
  const TextGlyph& last = text.glyphs[glyph];
  return last.break_after == LineBreak::Forced || EndsWord(text, last);
}

namespace {

// Sets a text at one size, flush with the upper left corner.
class LineSetter {
 public:
  LineSetter(const ShapedText& text, const TextFormat& format, float size, Vec2 box)
      : text_(text), format_(format), box_(box), count_(static_cast<int>(text.glyphs.size())) {
    layout_.size = size;
    layout_.glyphs.resize(count_);
    for (int begin = 0; begin < count_; begin = layout_.lines.back().end) AddLine(begin, FillLine(begin));
    if (count_ == 0 || text.glyphs.back().break_after == LineBreak::Forced) AddLine(count_, count_);

    // The leading above the first line and below the last holds no ink, so it may stick out.
    const float leading = (format.line_height - 1) * size;
    layout_.overflows =
        count_ > 0 && (layout_.extent.x > box.x + kTolerance || layout_.extent.y - leading > box.y + kTolerance);
  }

  bool FitsWell() const { return !layout_.overflows && !split_word_; }
  TextLayout Take() { return std::move(layout_); }

 private:
  // Places glyphs from `begin` along a line and answers where the line ends.
  int FillLine(int begin) {
    float pen = 0;
    int last_break = begin;
    for (int i = begin; i < count_; ++i) {
      const TextGlyph& glyph = text_.glyphs[i];
      const CharacterStyle& style = text_.source.StyleAt(glyph.character);
      PlacedGlyph& placed = layout_.glyphs[i];
      placed.size = std::max(style.size.Of(layout_.size), 0.0f);
      placed.advance = glyph.advance > 0 ? (glyph.advance + format_.letter_spacing) * placed.size : 0;
      placed.pen.x = std::max(pen, style.indent.Of(box_.x));
      pen = placed.pen.x + placed.advance;

      if (format_.wrap && !glyph.is_space && i > begin && pen > box_.x + kTolerance) {
        if (last_break > begin) return last_break;
        split_word_ = true;
        if (!format_.keep_words) return i;
      }
      if (glyph.break_after == LineBreak::Forced) return i + 1;
      if (glyph.break_after == LineBreak::Allowed && (!format_.keep_words || EndsWord(text_, glyph)))
        last_break = i + 1;
    }
    return count_;
  }

  void AddLine(int begin, int end) {
    float largest = begin == end ? layout_.size : 0;
    float width = 0;
    for (int i = begin; i < end; ++i) {
      const PlacedGlyph& placed = layout_.glyphs[i];
      largest = std::max(largest, placed.size);
      if (!text_.glyphs[i].is_space) width = placed.pen.x + placed.advance;
    }
    const float height = largest * format_.line_height;
    const float ascent = text_.font ? text_.font->Ascent() : 1;
    const float baseline = -layout_.extent.y - (height - largest) / 2 - ascent * largest;
    for (int i = begin; i < end; ++i) {
      layout_.glyphs[i].pen.y = baseline;
      layout_.glyphs[i].line = static_cast<int>(layout_.lines.size());
    }
    layout_.extent = {std::max(layout_.extent.x, width), layout_.extent.y + height};
    layout_.lines.push_back({begin, end, Rect::FromSize({0, -layout_.extent.y}, {width, height})});
  }

  const ShapedText& text_;
  const TextFormat& format_;
  Vec2 box_;
  int count_;
  TextLayout layout_;
  bool split_word_ = false;
};

TextLayout SetAtLargestFittingSize(const ShapedText& text, const TextFormat& format, Vec2 box) {
  LineSetter full(text, format, format.size, box);
  if (full.FitsWell() || format.min_size <= 0 || format.min_size >= format.size) return full.Take();

  float fitting = format.min_size;
  for (float too_large = format.size; too_large - fitting > kShrinkPrecision;) {
    const float middle = (fitting + too_large) / 2;
    (LineSetter(text, format, middle, box).FitsWell() ? fitting : too_large) = middle;
  }
  return LineSetter(text, format, fitting, box).Take();
}

void Align(TextLayout& layout, Vec2 alignment, Vec2 box) {
  const float down = (box.y - layout.extent.y) * (1 - alignment.y);
  for (TextLine& line : layout.lines) {
    const Vec2 shift{(box.x - line.bounds.Width()) * alignment.x, -down};
    line.bounds = {line.bounds.min + shift, line.bounds.max + shift};
    for (int i = line.begin; i < line.end; ++i) layout.glyphs[i].pen += shift;
  }
}

}  // namespace

Rect TextLayout::CellOf(int glyph) const {
  const PlacedGlyph& placed = glyphs[glyph];
  const Rect& line = lines[placed.line].bounds;
  return {{placed.pen.x, line.min.y}, {placed.pen.x + placed.advance, line.max.y}};
}

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box) {
  TextLayout layout = SetAtLargestFittingSize(text, format, box);
  Align(layout, format.alignment, box);
  return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float box_width) {
  if (text.glyphs.empty()) return {0, 0};
  return LineSetter(text, format, format.size, {box_width, 0}).Take().extent;
}

}  // namespace hexwatch
