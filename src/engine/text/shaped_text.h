// A styled text turned into glyphs, with the places where a line may end. It does not depend on the size or the box,
// so fitting a text tries several sizes without shaping again.
#pragma once

#include <memory>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace hexwatch {

enum class LineBreak : uint8_t { Never, Allowed, Forced };

struct TextGlyph : ShapedGlyph {
  Font* font = nullptr;  // Empty for a control character, which shows nothing.
  LineBreak break_after = LineBreak::Never;
  bool is_space = false;
};

struct ShapedText {
  StyledText source;
  std::vector<TextGlyph> glyphs;
  std::shared_ptr<Font> font;
  std::shared_ptr<Font> fallback;
  bool lacks_glyph = false;  // Some character is in neither font and shows as a box.
};

// Characters that `font` lacks are taken from `fallback`. Without any font there are no glyphs.
ShapedText ShapeText(StyledText text, std::shared_ptr<Font> font, std::shared_ptr<Font> fallback);

}  // namespace hexwatch
