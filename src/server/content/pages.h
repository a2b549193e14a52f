// Web pages, made from the files of content/pages. A page's file has one <section lang="..."> per language, and the
// section goes into the frame that all pages share. Places in a file are written {{name}}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/content/masters.h"

namespace hexwatch::server {

// Each value is HTML: escape what is not.
using PageValues = std::vector<std::pair<std::string_view, std::string>>;

// None when there is no file "NAME.html" with a section in that language.
std::optional<std::string> RenderPage(const Masters& masters, std::string_view name, std::string_view lang,
                                      const PageValues& values = {});

std::string EscapeHtml(std::string_view text);

}  // namespace hexwatch::server
