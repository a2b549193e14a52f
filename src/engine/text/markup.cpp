/*
 * Splits a text into plain runs and tags in one pass. A run is decoded and stored with a copy of
 * the current style; a tag changes that style for the runs after it, or adds a character itself.
 * Each nesting property keeps its own stack, so closing tags need not mirror the order of the
 * opening ones. A tag that is refused joins the next plain run.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/utf8.h"

namespace hexwatch {
namespace {

// In bytes, counted after the opening bracket and including the closing one.
constexpr size_t kLongestTag = 256;
constexpr float kLargestNumber = 4096;

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};

// Lighter than the pure hues, which are hard to read on a dark panel.
constexpr NamedColor kNamedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#A0A0A0"},   {"red", "#FF7A70"},    {"green", "#6BE08A"},
    {"blue", "#7AB0FF"},  {"yellow", "#FFDD55"}, {"orange", "#FFA24A"}, {"purple", "#C59BFF"},
};

std::optional<float> ParseHexChannel(std::string_view digits) {
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  // Comparing with the end refuses trailing rubbish: "80" gives 128 / 255, about 0.5, while "8G"
  // gives nothing.
  if (digits.size() != 2 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  return static_cast<float>(value) / UINT8_MAX;
}

std::optional<Color> ParseColorValue(std::string_view value) {
  const auto* named = std::ranges::find(kNamedColors, value, &NamedColor::name);
  return Color::FromHex(named == std::end(kNamedColors) ? value : named->hex);
}

// "25%" is a share; "40" is in units, and so is "+4", which `signed_share` may add to the whole.
std::optional<RelativeLength> ParseLength(std::string_view value, float signed_share) {
  const bool is_signed = value.starts_with('+') || value.starts_with('-');
  // from_chars accepts a minus but no plus.
  if (value.starts_with('+')) value.remove_prefix(1);
  float number = 0;
  const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Written as a negated comparison so that NaN, which from_chars can read, is refused too.
  if (error != std::errc() || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
  const std::string_view unit = value.substr(rest - value.data());
  if (unit == "%") return RelativeLength{.share = number / 100};
  // For a size the signed share is 1, so "+4" on a whole of 40 gives 44 and "-4" gives 36. For an
  // indent it is 0, and "+4" means 4.
  if (unit.empty() || unit == "px") return RelativeLength{.share = is_signed ? signed_share : 0, .units = number};
  return std::nullopt;
}

std::string_view Unquote(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// One property of the style, with the values that its closing tags go back to.
template <typename T>
class Nested {
 public:
  explicit Nested(T& current) : current_(current) {}

  template <typename Value>
  bool Open(const std::optional<Value>& value) {
    if (!value) return false;
    outer_.push_back(current_);
    current_ = *value;
    return true;
  }

  bool Close() {
    // A closing tag with nothing open still counts as understood, so it vanishes from the text.
    if (outer_.empty()) return true;
    current_ = outer_.back();
    outer_.pop_back();
    return true;
  }

 private:
  T& current_;
  std::vector<T> outer_;
};

// Good for one text, as the result is moved out. The Nested members refer into this object's own
// style, so it must not be copied or moved.
class MarkupReader {
 public:
  StyledText Read(std::string_view text) {
    size_t plain_from = 0;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
      const size_t length = text.substr(open + 1, kLongestTag).find_first_of("<>");
      if (length == text.npos || text[open + 1 + length] != '>') continue;
      // The text before the tag has to be stored first, while the old style still holds.
      Append(text.substr(plain_from, open - plain_from));
      plain_from = ApplyTag(text.substr(open + 1, length)) ? open + length + 2 : open;
    }
    return ReadLiteral(text.substr(plain_from));
  }

  StyledText ReadLiteral(std::string_view text) {
    Append(text);
    return std::move(result_);
  }

 private:
  bool Append(std::string_view text) {
    if (text.empty()) return true;
    result_.characters += DecodeUtf8(text);
    // The index is taken before the push, so it names the style added next: the second run gets 1.
    result_.style_indices.resize(result_.characters.size(), static_cast<int>(result_.styles.size()));
    result_.styles.push_back(style_);
    return true;
  }

  bool ApplyTag(std::string_view tag) {
    if (tag == "br") return Append("\n");
    if (tag == "lt") return Append("<");
    if (tag == "/color") return color_.Close();
    if (tag == "/size") return size_.Close();
    if (tag == "/indent") return indent_.Close();
    if (tag == "/link") return link_.Close();

    // Only the first equals sign splits, so a link's id may contain others.
    const size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquote(tag.substr(equals + 1));
    if (name == "color") return color_.Open(ParseColorValue(value));
    if (name == "size") return size_.Open(ParseLength(value, 1));
    if (name == "indent") return indent_.Open(ParseLength(value, 0));
    if (name == "alpha") return SetAlpha(value);
    if (name == "link") return OpenLink(value);
    return false;
  }

  bool SetAlpha(std::string_view value) {
    const std::optional<float> alpha = value.starts_with('#') ? ParseHexChannel(value.substr(1)) : std::nullopt;
    // Alpha has no stack: a value holds until the next valid one.
    style_.alpha = alpha.value_or(style_.alpha);
    return alpha.has_value();
  }

  bool OpenLink(std::string_view id) {
    // Added first, so the last index is this link's. A repeated id gets an entry of its own.
    result_.links.emplace_back(id);
    return link_.Open(std::optional(static_cast<int>(result_.links.size()) - 1));
  }

  StyledText result_;
  CharacterStyle style_;
  Nested<std::optional<Color>> color_{style_.color};
  Nested<RelativeLength> size_{style_.size};
  Nested<RelativeLength> indent_{style_.indent};
  Nested<int> link_{style_.link};
};

}  // namespace

StyledText ParseMarkup(std::string_view text) { return MarkupReader().Read(text); }

StyledText LiteralText(std::string_view text) { return MarkupReader().ReadLiteral(text); }

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Replacing the opening bracket is enough, since a closing one alone starts no tag.
    if (c == '<') {
      escaped += "<lt>";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace hexwatch
