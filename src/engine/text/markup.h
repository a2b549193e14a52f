// Reads the tags of a rich text and leaves characters with a style each.
//
//   <color=yellow> <color=#RRGGBB> <color=#RRGGBBAA> ... </color>     <alpha=#AA>
//   <size=150%> <size=40> <size=+4> ... </size>                       <br>
//   <indent=25%> <indent=40> ... </indent>                            <link=ID> ... </link>
//   <lt>, which stands for "<"
//
// Nothing is an error: a tag that is not understood stays in the text, and bad UTF-8 becomes U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace hexwatch {

// A length given partly as a share of something else: of the font size, or of the box's width.
struct RelativeLength {
  float share = 0;
  float units = 0;

  float Of(float whole) const { return share * whole + units; }
  bool operator==(const RelativeLength&) const = default;
};

struct CharacterStyle {
  static constexpr int kNoLink = -1;

  std::optional<Color> color;  // Absent: the text's own colour.
  float alpha = 1;
  RelativeLength size{.share = 1};
  RelativeLength indent;
  int link = kNoLink;  // Index into StyledText::links.
};

struct StyledText {
  std::u32string characters;
  std::vector<int> style_indices;  // One for each character.
  std::vector<CharacterStyle> styles;
  std::vector<std::string> links;

  const CharacterStyle& StyleAt(int character) const { return styles[style_indices[character]]; }
};

StyledText ParseMarkup(std::string_view text);

// Takes every character as it stands.
StyledText LiteralText(std::string_view text);

// Makes something that a player typed safe to put in the middle of mark-up.
std::string EscapeMarkup(std::string_view text);

}  // namespace hexwatch
