// A text with mark-up (engine/text/markup.h), set in its rectangle. It is shaped and broken into lines only when
// something asks and only after a change, so measuring it every step is free. In the 3D world it needs a world canvas
// on its own object or above it.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/typefaces.h"
#include "engine/ui/base/alignment.h"
#include "engine/ui/base/graphic.h"

namespace hexwatch {

struct DistanceField;
struct ShapedText;
struct TextFormat;
struct TextLayout;

class RichText : public Graphic {
 public:
  static constexpr int kAllCharacters = INT_MAX;

  RichText();
  ~RichText() override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // With null, the game's current font for `typeface` is used.
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

  // What is shown, without the tags.
  std::string PlainText() const;
  int CharacterCount() const;

  // The width that the text would take without wrapping, and the height that it takes at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  int LineCount() const;
  // What its lines take of its rectangle, in its own space, without the spaces at their ends; empty for no text.
  Rect InkRect() const;
  // After shrinking to fit.
  float ShownSize() const;
  // The size of its smallest letter as shown, mark-up included; 0 without letters.
  float SmallestShownSize() const;
  // Whether a line ends inside a word (see KeepsWordsAfter): between two characters of Japanese or Chinese, or after a
  // hyphen.
  bool WrapsInsideWord() const;
  // What each line shows, without the tags, with the spaces and line break at its end.
  std::vector<std::string> Lines() const;
  bool Overflows() const;
  bool LacksGlyph() const;

  // The place of a caret before that character, or after the last one: as high as its line, and without width.
  Rect CaretBefore(int character) const;
  // The character that a caret nearest to the point stands before.
  int CaretAt(Vec2 local_point) const;
  std::optional<std::string> LinkAt(Vec2 local_point) const;

  void OnFieldsChanged() override;
  void Draw(QuadBatch& batch, Color tint) const override;
  // A text lets the pointer through unless something listens for its links.
  bool CatchesPointer() const override { return raycast_target || !on_link.empty(); }
  bool Takes(Gesture gesture) const override { return gesture == Gesture::Press && !on_link.empty(); }
  void OnClick(const PointerEvent& event) override;

  Event<const std::string&> on_link;

  Typeface typeface = Typeface::Sans;
  float font_size = 32;
  float min_size = 0;  // Above 0, the text shrinks as far as this to fit.
  float line_height = 1.35f;
  float letter_spacing = 0;  // In ems.
  Alignment align = Alignment::TopLeft;
  bool wrap = true;
  bool keep_words = false;    // It wraps only between words: for names and short labels (TextFormat::keep_words).
  bool may_overflow = false;  // It is meant to be larger than its box, so Overflows does not report it.
  bool literal = false;       // Tags are shown as they are: for what players have typed.
  // Up to 1, which is a sixth of the font size.
  float outline_width = 0;
  float dilation = 0;
  float softness = 0;
  Color outline_color = Color::Black();
  int visible_characters = kAllCharacters;  // The rest keep their room.
  DERIVED_FIELDS(Graphic, text_, typeface, font_size, min_size, line_height, letter_spacing, align, wrap, keep_words,
                 may_overflow, literal, outline_width, dilation, softness, outline_color, visible_characters)

 private:
  struct Cache;

  TextFormat Format() const;
  const ShapedText& Shaped() const;
  // Drops what was worked out for another format or box.
  Cache& CurrentCache() const;
  const TextLayout& Layout() const;
  // The upper left corner, which the layout measures from.
  Vec2 Origin() const;
  void DrawGlyphs(QuadBatch& batch, const DistanceField& field, Color tint, std::optional<Color> one_color) const;

  std::string text_;
  std::shared_ptr<Font> font_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace hexwatch
