#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/character_set.h"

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

// Where a reader would rather a line ended. Japanese and Chinese may break between almost any two characters; of the
// places that fit, the line takes the last unless it lies inside one of the stretches below, which read as one word
// though no rule of the script holds them together, and then the last place before that stretch. They need no
// dictionary:
// - a run of katakana, which spells one foreign word or name: "ロゼ / ッタ" and "ジェ / ム" are read as two words;
// - a short note in brackets, which moves whole to the next line rather than leave "（SP 14・自" behind, when it
//   fits on a line of its own: a line then ends before its opening bracket, or after the colon before it;
// - a count with its sign and what it counts, from the punctuation or space before it ("ジェム×20", "宝石×2000",
//   "毎日のジェム(30日間) ×2"), when it fits on a line of its own: "× / 20" parts a number from its sign, and a "×2"
//   alone on a line does not say of what. A longer one keeps at least its sign with the number.
// A line with no other place that fits still ends inside one, and a text that fits its box only without them ends
// its lines at the last places that fit.
class Stretches {
 public:
  // Finds the notes and counts, which do not depend on the size or the box.
  explicit Stretches(const ShapedText& text) : text_(text) {
    for (int glyph = 0; glyph < Count(); ++glyph) {
      // Kana and Chinese characters, most of such a text, neither open a note nor count.
      const char32_t c = At(glyph);
      if (c >= U'\u3040' && c < U'\uFF00') continue;
      if (kOpening.Has(c)) AddNote(glyph);
      if (IsSign(glyph)) AddCount(glyph);
    }
  }

  // Where to look next for the end of a line from `begin` that would end before glyph `end`, in a box `room` wide at
  // the text's `size`: at `end` itself when it cuts none of them, or else before the earliest one that it cuts.
  int Retreat(int begin, int end, float size, float room, const TextFormat& format) const {
    int to = end;
    if (IsKatakana(At(end - 1)) && IsKatakana(At(end))) {
      to = end - 1;
      while (to > begin && IsKatakana(At(to - 1))) --to;
    }
    for (const Span& span : spans_) {
      if (end <= span.begin || end > span.last) continue;
      // One moves whole to the next line when it fits there, and not from the start of a line; else a count keeps at
      // least its sign with the number, and a note is cut where it stands.
      if (span.begin > begin && WidthOf(span.begin, span.last + 1, size, format) <= room) {
        to = std::min(to, span.begin);
      } else if (span.sign >= 0 && end > span.sign) {
        to = std::min(to, span.sign);
      }
    }
    return to;
  }

 private:
  // A note from its opening bracket to its closing one, or a count from the start of what it counts to the last digit.
  struct Span {
    int begin = 0;
    int sign = -1;  // A count's, or -1 for a note.
    int last = 0;
  };

  // The longest note, in glyphs, that is kept whole; a longer one is a sentence of its own.
  static constexpr int kShortNote = 12;
  // How far back the name of a thing counted is looked for.
  static constexpr int kLongestName = 40;

  static constexpr CharacterSet kOpening{U"（「『【〈《〔〖〘〚［｛([{"};
  static constexpr CharacterSet kClosing{U"）」』】〉》〕〗〙〛］｝)]}"};
  static constexpr CharacterSet kSigns{U"×✕xXｘ"};
  // What ends the name of a thing counted, besides a space; brackets belong to it ("ジェム(30日間)").
  static constexpr CharacterSet kPunctuation{U"、。，．：；！？・,.:;!?\u3000"};

  char32_t At(int glyph) const { return text_.source.characters[text_.glyphs[glyph].character]; }
  int Count() const { return static_cast<int>(text_.glyphs.size()); }

  static bool IsKatakana(char32_t c) {
    // The middle dot between the words of a name is where it may break.
    return (c >= U'\u30A1' && c <= U'\u30FE' && c != U'\u30FB') || (c >= U'\u31F0' && c <= U'\u31FF') ||
           (c >= U'\uFF66' && c <= U'\uFF9F');
  }
  static bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }
  static bool IsLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

  // A multiplication sign before a number: "×20", "× 20", or an "x2" that is not the end of a Latin word.
  bool IsSign(int glyph) const {
    const char32_t c = At(glyph);
    if (!kSigns.Has(c)) return false;
    if (c != U'×' && c != U'✕' && glyph > 0 && IsLatinLetter(At(glyph - 1))) return false;
    const int number = glyph + 1 < Count() && At(glyph + 1) == U' ' ? glyph + 2 : glyph + 1;
    return number < Count() && IsDigit(At(number));
  }

  // A space parts names too, unless it stands beside the sign: "ジェム × 20" is one count.
  bool PartsName(int glyph) const {
    const char32_t c = At(glyph);
    if (c == U' ') return !((glyph > 0 && IsSign(glyph - 1)) || (glyph + 1 < Count() && IsSign(glyph + 1)));
    return c < U' ' || kPunctuation.Has(c);
  }

  void AddNote(int open) {
    for (int close = open + 1; close < Count() && close <= open + kShortNote; ++close) {
      if (kClosing.Has(At(close))) {
        spans_.push_back({open, -1, close});
        return;
      }
    }
  }

  void AddCount(int sign) {
    int start = sign;
    while (start > 0 && start > sign - kLongestName && !PartsName(start - 1)) --start;
    if (start > 0 && !PartsName(start - 1)) start = sign;  // A name too long to keep whole.
    int last = At(sign + 1) == U' ' ? sign + 2 : sign + 1;
    while (last + 1 < Count() && IsDigit(At(last + 1))) ++last;
    spans_.push_back({start, sign, last});
  }

  float WidthOf(int begin, int end, float size, const TextFormat& format) const {
    float width = 0;
    for (int i = begin; i < end; ++i) {
      const TextGlyph& glyph = text_.glyphs[i];
      const float glyph_size = std::max(text_.source.StyleAt(glyph.character).size.Of(size), 0.0f);
      if (glyph.advance > 0) width += (glyph.advance + format.letter_spacing) * glyph_size;
    }
    return width;
  }

  const ShapedText& text_;
  std::vector<Span> spans_;
};

}  // namespace

bool KeepsWordsAfter(const ShapedText& text, int glyph) {
  const TextGlyph& last = text.glyphs[glyph];
  return last.break_after == LineBreak::Forced || EndsWord(text, last);
}

namespace {

// Sets a text at one size, flush with the upper left corner.
class LineSetter {
 public:
  // Without `stretches`, a line ends at the last place that fits.
  LineSetter(const ShapedText& text, const Stretches* stretches, const TextFormat& format, float size, Vec2 box)
      : text_(text), stretches_(stretches), format_(format), box_(box), count_(static_cast<int>(text.glyphs.size())) {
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
  bool Overflows() const { return layout_.overflows; }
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
        if (last_break > begin) return stretches_ ? PreferredBreak(begin, last_break) : last_break;
        split_word_ = true;
        if (!format_.keep_words) return i;
      }
      if (glyph.break_after == LineBreak::Forced) return i + 1;
      if (IsBreak(i)) last_break = i + 1;
    }
    return count_;
  }

  // Of the places before `last_break` where the line may end, the last that cuts no stretch that reads as one word.
  int PreferredBreak(int begin, int last_break) const {
    for (int end = last_break; end > begin;) {
      if (!IsBreak(end - 1)) {
        --end;
        continue;
      }
      const int to = stretches_->Retreat(begin, end, layout_.size, box_.x + kTolerance, format_);
      if (to == end) return end;
      end = to;
    }
    return last_break;
  }

  bool IsBreak(int glyph) const {
    const TextGlyph& last = text_.glyphs[glyph];
    return last.break_after == LineBreak::Allowed && (!format_.keep_words || EndsWord(text_, last));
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
  const Stretches* stretches_;
  const TextFormat& format_;
  Vec2 box_;
  int count_;
  TextLayout layout_;
  bool split_word_ = false;
};

LineSetter SetAtLargestFittingSize(const ShapedText& text, const Stretches* stretches, const TextFormat& format,
                                   Vec2 box) {
  LineSetter full(text, stretches, format, format.size, box);
  if (full.FitsWell() || format.min_size <= 0 || format.min_size >= format.size) return full;

  float fitting = format.min_size;
  for (float too_large = format.size; too_large - fitting > kShrinkPrecision;) {
    const float middle = (fitting + too_large) / 2;
    (LineSetter(text, stretches, format, middle, box).FitsWell() ? fitting : too_large) = middle;
  }
  return LineSetter(text, stretches, format, fitting, box);
}

// The places where a reader would rather a line ended give way where the text fits its box only without them.
TextLayout SetAtLargestFittingSize(const ShapedText& text, const TextFormat& format, Vec2 box) {
  const Stretches stretches(text);
  LineSetter preferred = SetAtLargestFittingSize(text, &stretches, format, box);
  if (!preferred.FitsWell()) {
    // At the smallest size it may take, so that a text that fits in no way costs one setting more, not a search.
    const bool shrinks = format.min_size > 0 && format.min_size < format.size;
    LineSetter plain(text, nullptr, format, shrinks ? format.min_size : format.size, box);
    if (plain.FitsWell()) return SetAtLargestFittingSize(text, nullptr, format, box).Take();
    if (preferred.Overflows() && !plain.Overflows()) return plain.Take();
  }
  return preferred.Take();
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
  const Stretches stretches(text);
  return LineSetter(text, &stretches, format, format.size, {box_width, 0}).Take().extent;
}

}  // namespace hexwatch
