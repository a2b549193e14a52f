// Web addresses: taking them apart, and putting outside text into them safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexwatch {

struct Url {
  std::string scheme;  // "http" or "https".
  std::string host;    // An IPv6 address keeps its brackets.
  std::string port;    // Empty when the address names none.
  std::string path;

  // Whether the host is this machine.
  bool IsLoopback() const;
  // Whether no one between here and the host can read along.
  bool IsSafeToCall() const { return scheme == "https" || IsLoopback(); }
};

// None unless the text is an absolute http or https address.
std::optional<Url> ParseWebUrl(std::string_view text);

// The address that a link leads to from the page at `base`; none unless that is an http or https address.
std::optional<std::string> ResolveWebUrl(std::string_view base, std::string_view link);

// Makes any text safe as one path segment or query value.
std::string PercentEncode(std::string_view text);

// The address without query and fragment, which may hold secrets. This is the form to log.
std::string_view WithoutQuery(std::string_view url);

}  // namespace hexwatch
