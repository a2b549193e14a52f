#include "engine/text/shaped_text.h"

#include <linebreak.h>

#include "engine/text/character_set.h"

namespace hexwatch {
namespace {

constexpr char32_t kIdeographicSpace = U'\u3000';
constexpr char32_t kZeroWidthSpace = U'\u200B';
constexpr float kTabEms = 1;

bool IsControl(char32_t c) { return c < U' ' || c == U'\x7F' || c == kZeroWidthSpace || c == U'\uFEFF'; }

bool IsSpace(char32_t c) { return c == U' ' || c == kIdeographicSpace || IsControl(c); }

// Japanese and Chinese keep these off the start of a line (the strict rules), more than the library's normal rules
// do: those count the small kana and the prolonged sound mark (its class CJ) as ideographs, whatever the language,
// so that "ロゼッタ" may end a line after "ロゼ". Iteration marks and closing punctuation are in the list too, as the
// library lets them start a line after a space.
constexpr CharacterSet kNoLineStart(
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"  // Small kana.
    U"ーｰ〜～々〻ゝゞヽヾ゛゜"                                 // Sounds and iterations.
    U"、。，．・：；！？…‥」』）】〉》〕〗〙〛〞〟］｝｠｡｣､･"  // Closing, fullwidth.
    U",.:;!?)]}\u00B7\u2019\u201D\u00BB\u203A");  // And halfwidth, with the middle dot of Chinese names ("玄马·塞提").
// And these off its end.
constexpr CharacterSet kNoLineEnd(U"「『（【〈《〔〖〘〚〝［｛｟｢([{\u2018\u201C\u00AB\u2039");

// Chinese characters, most of such a text, are in neither list.
bool IsIdeograph(char32_t c) { return c >= U'\u3400' && c < U'\uF900'; }
bool MayStartLine(char32_t c) { return IsIdeograph(c) || !kNoLineStart.Has(c); }
bool MayEndLine(char32_t c) { return IsIdeograph(c) || !kNoLineEnd.Has(c); }

// What may happen after each character: the Unicode line breaking rules, made strict for Japanese and Chinese.
std::vector<LineBreak> FindLineBreaks(const std::u32string& text) {
  [[maybe_unused]] static const bool kTablesReady = (init_linebreak(), true);
  const std::vector<utf32_t> code_points(text.begin(), text.end());
  std::vector<char> classes(text.size());
  // The Chinese rules only add that curly quotes open and close, which suits Japanese and English too.
  set_linebreaks_utf32(code_points.data(), code_points.size(), "zh", classes.data());

  std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
  for (size_t i = 0; i < text.size(); ++i) {
    const bool is_apostrophe = text[i] == U'\u2019' && i + 1 < text.size() && text[i + 1] <= U'z';
    const bool is_strict = i + 1 < text.size() && (!MayStartLine(text[i + 1]) || !MayEndLine(text[i]));
    if (text[i] == U'\n') {
      breaks[i] = LineBreak::Forced;
    } else if (classes[i] <= LINEBREAK_ALLOWBREAK && !is_apostrophe && !is_strict) {
      breaks[i] = LineBreak::Allowed;
    }
  }
  return breaks;
}

std::vector<Font*> ChooseFonts(ShapedText& shaped) {
  std::vector<Font*> fonts;
  fonts.reserve(shaped.source.characters.size());
  for (const char32_t c : shaped.source.characters) {
    if (IsControl(c)) {
      fonts.push_back(nullptr);
    } else if (shaped.font->HasGlyph(c)) {
      fonts.push_back(shaped.font.get());
    } else if (shaped.fallback && shaped.fallback->HasGlyph(c)) {
      fonts.push_back(shaped.fallback.get());
    } else {
      fonts.push_back(shaped.font.get());
      shaped.lacks_glyph = true;
    }
  }
  return fonts;
}

void AppendRun(ShapedText& shaped, Font* font, int begin, int end) {
  const std::u32string_view text = shaped.source.characters;
  if (!font) {
    for (int i = begin; i < end; ++i) {
      shaped.glyphs.push_back({{.character = i, .advance = text[i] == U'\t' ? kTabEms : 0}});
    }
    return;
  }
  for (ShapedGlyph glyph : font->Shape(text.substr(begin, end - begin))) {
    glyph.character += begin;
    shaped.glyphs.push_back({glyph, font});
  }
}

}  // namespace

ShapedText ShapeText(StyledText text, std::shared_ptr<Font> font, std::shared_ptr<Font> fallback) {
  ShapedText shaped;
  shaped.source = std::move(text);
  shaped.font = font ? std::move(font) : fallback;
  shaped.fallback = std::move(fallback);
  const std::u32string& characters = shaped.source.characters;
  if (characters.empty()) return shaped;
  if (!shaped.font) {
    shaped.lacks_glyph = true;
    return shaped;
  }

  const int count = static_cast<int>(characters.size());
  const std::vector<Font*> fonts = ChooseFonts(shaped);
  for (int begin = 0, end = 0; begin < count; begin = end) {
    while (end < count && fonts[end] == fonts[begin]) ++end;
    AppendRun(shaped, fonts[begin], begin, end);
  }

  const std::vector<LineBreak> breaks = FindLineBreaks(characters);
  for (size_t i = 0; i < shaped.glyphs.size(); ++i) {
    TextGlyph& glyph = shaped.glyphs[i];
    const int next_character = i + 1 < shaped.glyphs.size() ? shaped.glyphs[i + 1].character : count;
    glyph.is_space = IsSpace(characters[glyph.character]);
    if (next_character > glyph.character) glyph.break_after = breaks[next_character - 1];
  }
  return shaped;
}

}  // namespace hexwatch
