// The addresses that a page view understands: http(s) pages, local files ("file://") and messages to the game
// ("game:").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hexwatch {

std::string EscapeSpaces(std::string_view address);
std::string FileAddress(const std::filesystem::path& path);
// None unless the address is a file's.
std::optional<std::filesystem::path> FileOfAddress(std::string_view address);

// The text after "game:"; none for any other link.
std::optional<std::string> GameMessageOf(std::string_view link);

// Where a link, picture or style sheet of the page at `page_address` leads. Any page may name an http(s) address; only
// a local page may name a file, and only by a relative path. Everything else gives none.
std::optional<std::string> ResolvePageLink(std::string_view page_address, std::string_view link);

}  // namespace hexwatch
