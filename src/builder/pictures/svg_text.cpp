/*
 * Finds tags by scanning for angle brackets and returns views into the caller's text, without
 * building a tree. The editing functions locate a place through SvgRoot and return a changed copy.
 * The caller's text must therefore outlive any SvgElement taken from it.
 */
#include "builder/pictures/svg_text.h"

#include <sodium.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// One past the end of the tag, comment or declaration that opens at `start`.
std::size_t EndOfMarkup(std::string_view text, std::size_t start) {
  // A comment may contain ">", so it ends at "-->" instead. A tag ends at the first ">", so
  // attribute values must write that character as an entity.
  const std::string_view closer = text.substr(start).starts_with("<!--") ? "-->" : ">";
  const std::size_t end = text.find(closer, start);
  if (end == kNowhere) throw std::runtime_error("a tag or comment is not closed");
  return end + closer.size();
}

// `place` must point into `document` itself, as the offset is the distance between the two
// pointers.
std::string Inserted(std::string_view document, const char* place, std::string_view addition) {
  return std::string(document).insert(place - document.data(), addition);
}

}  // namespace

std::string_view SvgElement::Name() const { return start_tag.substr(1, start_tag.find_first_of(" \t\r\n/>") - 1); }

std::optional<std::string_view> SvgElement::Attribute(std::string_view name) const {
  const std::string opening = std::string(name) + "=";
  for (auto at = start_tag.find(opening); at != kNowhere; at = start_tag.find(opening, at + 1)) {
    // Without white space in front it is the tail of a longer name, such as "border" in
    // "data-border". The tag starts with "<", so there is a character before the match.
    if (!std::isspace(static_cast<unsigned char>(start_tag[at - 1]))) continue;
    const std::string_view quoted = start_tag.substr(at + opening.size());
    // The value ends at the same kind of quote that opened it, and its entities are left as they
    // are.
    return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
  }
  return std::nullopt;
}

std::vector<SvgElement> SvgElements(std::string_view text) {
  std::vector<SvgElement> elements;
  std::string_view start_tag;
  int depth = 0;
  for (auto at = text.find('<'); at != kNowhere; at = text.find('<', at + 1)) {
    const std::string_view tag = text.substr(at, EndOfMarkup(text, at) - at);
    // Moves to the tag's last character, so the search resumes behind it and never looks inside a
    // comment.
    at += tag.size() - 1;
    if (tag[1] == '!' || tag[1] == '?') continue;
    const bool closes = tag[1] == '/';
    if (!closes && depth++ == 0) start_tag = tag;
    // Tags are matched by depth alone. In "<g><a/></g><b/>" the depth goes 1, 2, 1, 0 and then 1,
    // 0, which yields "g" with the inner text "<a/>", and "b" with none.
    if ((closes || tag.ends_with("/>")) && --depth == 0) {
      const auto inner = closes ? std::string_view(start_tag.end(), tag.begin()) : "";
      elements.push_back({{start_tag.begin(), tag.end()}, start_tag, inner});
    }
  }
  if (depth != 0) throw std::runtime_error("opening and closing tags do not match");
  return elements;
}

SvgElement SvgRoot(std::string_view document) {
  const std::size_t start = document.find("<svg");
  // The last closing tag, since nested <svg> elements have their own. A root written as "<svg/>"
  // has none and is refused.
  const std::size_t end_tag = document.rfind("</svg>");
  if (start == kNowhere || end_tag == kNowhere) throw std::runtime_error("no <svg>...</svg>");
  const std::size_t inner = EndOfMarkup(document, start);
  return {document.substr(start), document.substr(start, inner - start), document.substr(inner, end_tag - inner)};
}

std::string WithFirstChild(std::string_view document, std::string_view content) {
  return Inserted(document, SvgRoot(document).inner.data(), content);
}

std::string WithRootAttributes(std::string_view document, std::string_view attributes) {
  // Inserts before the tag's final ">", which is why the attributes must bring their own leading
  // space.
  return Inserted(document, &SvgRoot(document).start_tag.back(), attributes);
}

// With "url(#" and ")", the text "url(#gold) url(#hex)" gives "gold" and "hex". If `after` is
// missing, the rest of the text is taken. `before` must not be empty, or the search would never
// move on.
std::vector<std::string_view> TextsBetween(std::string_view text, std::string_view before, char after) {
  std::vector<std::string_view> found;
  for (auto at = text.find(before); at != kNowhere; at = text.find(before, at)) {
    at += before.size();
    found.push_back(text.substr(at, text.find(after, at) - at));
  }
  return found;
}

std::string EscapeXml(std::string_view text) {
  // The ampersand goes first, or those of the new entities would be escaped again. Single quotes
  // stay, so attribute values need double ones.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::string SvgDataUrl(std::string_view document) {
  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
  std::string encoded(sodium_base64_encoded_len(document.size(), kVariant), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(document.data()),
                    document.size(), kVariant);
  // The length from sodium includes a final zero byte, which is no part of the address: 3 bytes
  // make 4 letters and that zero.
  encoded.pop_back();
  return "data:image/svg+xml;base64," + encoded;
}

}  // namespace hexwatch
