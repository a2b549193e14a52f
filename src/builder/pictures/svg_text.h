// Just enough XML to cut SVG documents apart and put them together again; the renderer is the
// one that really parses them. Views point into the text that was passed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwatch {

struct SvgElement {
  std::string_view whole;
  std::string_view start_tag;
  std::string_view inner;

  std::string_view Name() const;
  std::optional<std::string_view> Attribute(std::string_view name) const;
};

// The outermost elements of the text. Throws std::runtime_error if one is not closed.
std::vector<SvgElement> SvgElements(std::string_view text);
SvgElement SvgRoot(std::string_view document);

// The document with `content` as the first child of its root.
std::string WithFirstChild(std::string_view document, std::string_view content);
// The document with more attributes (` a="b"`) on its root.
std::string WithRootAttributes(std::string_view document, std::string_view attributes);

// Every text that stands between `before` and the next `after`.
std::vector<std::string_view> TextsBetween(std::string_view text, std::string_view before, char after);

std::string EscapeXml(std::string_view text);

// The document as an address for an <image> element.
std::string SvgDataUrl(std::string_view document);

}  // namespace hexwatch
