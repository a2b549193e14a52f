// How the server says no. A Refusal is thrown from wherever a rule is checked, unwinds the request's transaction, and
// becomes an error reply; it never leaves the server.
#pragma once

#include <string>
#include <string_view>

namespace hexwatch::server {

struct Refusal {
  enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooManyRequests = 429,
    ServerError = 500,
    ServiceUnavailable = 503
  };

  Status status;
  std::string_view code;  // For the reply's `apierr`.
  std::string reason;     // For people. It never repeats what the request said.
  // Of a refusal that passes with time: the seconds until a try may succeed, for the reply's Retry-After.
  int retry_after_seconds = 0;
};

// The codes that only people read. Those that the client acts on are in api_error.
namespace refusal_code {
inline constexpr std::string_view kMalformed = "E-1000";
inline constexpr std::string_view kUnknown = "E-1001";
inline constexpr std::string_view kNotAllowed = "E-1002";
inline constexpr std::string_view kInternal = "E-9000";
}  // namespace refusal_code

// The request makes no sense as it stands.
inline void RequireValid(bool holds, std::string_view reason) {
  if (!holds) throw Refusal{Refusal::Status::BadRequest, refusal_code::kMalformed, std::string(reason)};
}

// The request makes sense, but the player's state does not allow it.
inline void RequireAllowed(bool holds, std::string_view reason, std::string_view code = refusal_code::kNotAllowed) {
  if (!holds) throw Refusal{Refusal::Status::Conflict, code, std::string(reason)};
}

// The request names something, which must exist.
template <class Pointer>
auto& RequireFound(Pointer&& found, std::string_view what, std::string_view code = refusal_code::kUnknown) {
  if (!found) throw Refusal{Refusal::Status::NotFound, code, "no such " + std::string(what)};
  return *found;
}

// The most of anything that one request may name, which keeps every product of a count and a price in range.
inline constexpr int kMaxRequestCount = 1'000'000;

inline void RequireCount(long long count, int least = 1) {
  RequireValid(count >= least && count <= kMaxRequestCount, "a count is out of range");
}

}  // namespace hexwatch::server
