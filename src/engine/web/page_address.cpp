#include "engine/web/page_address.h"

#include "engine/core/string_utils.h"
#include "engine/io/url.h"

namespace hexwatch {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kGameScheme = "game:";

}  // namespace

std::string EscapeSpaces(std::string_view address) { return ReplaceAll(address, " ", "%20"); }

std::string FileAddress(const std::filesystem::path& path) {
  return std::string(kFileScheme) + EscapeSpaces(path.generic_string());
}

std::optional<std::filesystem::path> FileOfAddress(std::string_view address) {
  if (!address.starts_with(kFileScheme)) return std::nullopt;
  return ReplaceAll(WithoutQuery(address.substr(kFileScheme.size())), "%20", " ");
}

std::optional<std::string> GameMessageOf(std::string_view link) {
  if (!link.starts_with(kGameScheme)) return std::nullopt;
  return std::string(link.substr(kGameScheme.size()));
}

std::optional<std::string> ResolvePageLink(std::string_view page_address, std::string_view link) {
  const auto page_file = FileOfAddress(page_address);
  if (!page_file) return ResolveWebUrl(page_address, link);
  if (ParseWebUrl(link)) return std::string(link);
  // A leading slash would replace the page's folder when joined to it, and a colon marks another
  // scheme or a drive.
  if (link.empty() || link.starts_with('/') || link.find(':') != std::string_view::npos) return std::nullopt;
  // From "/a/b/page.html", the link "../c.css" leads to "/a/c.css".
  return FileAddress((page_file->parent_path() / link).lexically_normal());
}

}  // namespace hexwatch
