/*
 * Builds a page in two fillings: the caller's values go into the section of the wanted language,
 * and the result goes into the frame as its body. Nothing is read from disk here, as Masters
 * already holds the files' texts.
 */
#include "server/content/pages.h"

#include <fmt/core.h>

#include "engine/core/string_utils.h"

namespace hexwatch::server {
namespace {

constexpr std::string_view kFrameFile = "frame.html";

std::optional<std::string_view> SectionOf(std::string_view file, std::string_view lang) {
  // Matched letter for letter, so a tag with a further attribute or other quotes is not found.
  const std::string opening = fmt::format(R"(<section lang="{}">)", lang);
  const std::size_t start = file.find(opening);
  if (start == std::string_view::npos) return std::nullopt;
  file.remove_prefix(start + opening.size());
  // Without a closing tag, find gives npos and the section runs to the end of the file.
  return file.substr(0, file.find("</section>"));
}

std::string Fill(std::string_view text, const PageValues& values) {
  std::string filled(text);
  // Each pair works on the result of those before it; a place that no value names stays as
  // written.
  for (const auto& [name, value] : values) filled = ReplaceAll(filled, "{{" + std::string(name) + "}}", value);
  return filled;
}

}  // namespace

std::optional<std::string> RenderPage(const Masters& masters, std::string_view name, std::string_view lang,
                                      const PageValues& values) {
  const auto frame = masters.pages.find(kFrameFile);
  const auto file = masters.pages.find(std::string(name) + ".html");
  if (frame == masters.pages.end() || file == masters.pages.end()) return std::nullopt;
  const std::optional<std::string_view> section = SectionOf(file->second, lang);
  if (!section) return std::nullopt;
  // The folder of a page names its kind, so that the frame can dress a whole group of pages alike.
  const std::size_t slash = name.find('/');
  // "payment/done" is of kind "payment", and "terms" of kind "page".
  const std::string kind(slash == std::string_view::npos ? "page" : name.substr(0, slash));
  // The body comes last, so a {{lang}} or {{kind}} inside a section is not filled with the frame's
  // values.
  return Fill(frame->second, {{"lang", std::string(lang)}, {"kind", kind}, {"body", Fill(*section, values)}});
}

std::string EscapeHtml(std::string_view text) {
  // The ampersand must go first, or this step would escape those that the next ones put in.
  std::string escaped = ReplaceAll(text, "&", "&amp;");
  escaped = ReplaceAll(escaped, "<", "&lt;");
  escaped = ReplaceAll(escaped, ">", "&gt;");
  return ReplaceAll(escaped, "\"", "&quot;");
}

}  // namespace hexwatch::server
