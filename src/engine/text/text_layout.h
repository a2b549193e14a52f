// Breaks a shaped text into lines and places them in a box. Positions are measured from the box's upper left corner
// with y up, so the text lies at negative y.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/shaped_text.h"

namespace hexwatch {

struct TextFormat {
  float size = 32;
  float min_size = 0;  // Above 0, the text shrinks as far as this to fit its box.
  float line_height = 1.35f;
  float letter_spacing = 0;  // In ems.
  Vec2 alignment{0, 1};      // (0, 0) is lower left, (1, 1) upper right.
  bool wrap = true;
  // Lines end only between words, at spaces (KeepsWordsAfter), so that a word, or a name in Japanese or Chinese, is
  // never broken: one too wide for its line makes the text shrink, and then sticks out.
  bool keep_words = false;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  Vec2 pen{};  // On the baseline.
  float size = 0;
  float advance = 0;
  int line = 0;
};

struct TextLine {
  int begin = 0;  // Its glyphs.
  int end = 0;
  Rect bounds;  // Without the spaces at its end.
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // One for each glyph of the shaped text.
  std::vector<TextLine> lines;      // At least one.
  Vec2 extent{};
  float size = 0;  // After shrinking.
  bool overflows = false;

  // The cell of a glyph: as wide as its advance and as high as its line.
  Rect CellOf(int glyph) const;
};

// Whether a line that ends after that glyph keeps the words whole: it ends at a space, a line break, or the dot between
// the words of a name in Japanese.
bool KeepsWordsAfter(const ShapedText& text, int glyph);

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box);

// The room that the text takes at its full size in a box of that width.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float box_width);

}  // namespace hexwatch
