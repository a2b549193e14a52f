/*
 * Parses, resolves and encodes web addresses. The first two go through curl's own URL parser, so a
 * check on the host sees it as curl does when it connects. CurlUrl takes a text in Set, which
 * accepts http and https alone, and gives its parts back through Get.
 */
#include "engine/io/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <memory>

namespace hexwatch {
namespace {

class CurlUrl {
 public:
  // A second call resolves its text against the first.
  bool Set(std::string_view text) {
    // curl reads a C string and would not see what follows a zero character. IsWeb looks at the
    // resolved address, so a link to another scheme is refused even on an https base.
    return text.find('\0') == std::string_view::npos &&
           curl_url_set(url_.get(), CURLUPART_URL, std::string(text).c_str(), 0) == CURLUE_OK && IsWeb();
  }

  std::string Get(CURLUPart part) const {
    char* text = nullptr;
    // A part that the address does not name, such as its port, comes back empty.
    if (curl_url_get(url_.get(), part, &text, 0) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    return result;
  }

 private:
  bool IsWeb() const {
    const std::string scheme = Get(CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
  }

  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), &curl_url_cleanup};
};

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

bool Url::IsLoopback() const {
  if (strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::optional<Url> ParseWebUrl(std::string_view text) {
  CurlUrl url;
  if (!url.Set(text)) return std::nullopt;
  return Url{url.Get(CURLUPART_SCHEME), url.Get(CURLUPART_HOST), url.Get(CURLUPART_PORT), url.Get(CURLUPART_PATH)};
}

std::optional<std::string> ResolveWebUrl(std::string_view base, std::string_view link) {
  CurlUrl url;
  if (!url.Set(base) || !url.Set(link)) return std::nullopt;
  return url.Get(CURLUPART_URL);
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  // As a path segment, "." and ".." would climb.
  const bool only_dots = text == "." || text == "..";
  std::string result;
  for (const char c : text) {
    if (IsUnreserved(c) && !only_dots) {
      result += c;
    } else {
      // A plain char may be negative and would spoil the index. Byte 233 gives 233 / 16 = 14 and
      // 233 % 16 = 9, hence "%E9".
      const auto byte = static_cast<unsigned char>(c);
      result += {'%', kHex[byte / kHex.size()], kHex[byte % kHex.size()]};
    }
  }
  return result;
}

// The result is a view into `url` and lasts no longer than its text. With neither mark present it
// is the whole address.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace hexwatch
