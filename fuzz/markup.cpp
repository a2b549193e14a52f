// Rich text, as announcements, mails and profiles bring it from the server: read, shaped in the installed face and laid
// out in a box that it may have to shrink to fit.
#include "engine/text/markup.h"

#include "engine/text/text_layout.h"
#include "fuzz/targets.h"
#include "support/fonts.h"

namespace hexwatch::fuzz {
namespace {

bool IsPlain(const CharacterStyle& style) {
  return !style.color && style.alpha == 1 && style.size == RelativeLength{.share = 1} &&
         style.indent == RelativeLength{} && style.link == CharacterStyle::kNoLink;
}

}  // namespace

void Markup(std::string_view input) {
  const Run run;
  const StyledText styled = ParseMarkup(input);
  Require(styled.style_indices.size() == styled.characters.size(), "every character has a style");
  for (const int index : styled.style_indices) {
    Require(index >= 0 && index < std::ssize(styled.styles), "a style index names a style");
    const int link = styled.styles[index].link;
    Require(link == CharacterStyle::kNoLink || (link >= 0 && link < std::ssize(styled.links)), "a link is listed");
  }

  // A player's text, escaped, reads back as it was typed and takes no style.
  const StyledText escaped = ParseMarkup(EscapeMarkup(input));
  Require(escaped.characters == LiteralText(input).characters, "escaped text reads back as typed");
  Require(std::ranges::all_of(escaped.styles, IsPlain) && escaped.links.empty(), "escaped text takes no style");

  static const std::shared_ptr<Font> font = InstalledFont();
  const ShapedText shaped = ShapeText(styled, font, font);
  const TextLayout layout = LayOutText(shaped, {.size = 32, .min_size = 12}, {600, 200});
  Require(layout.glyphs.size() == shaped.glyphs.size() && !layout.lines.empty(), "the layout places every glyph");
}

}  // namespace hexwatch::fuzz
