/*
 * Splits each pattern into path segments as a route is added, then compares a request's segments
 * with them in the order of adding, so that the caller gets the route and the texts that stand in
 * its places.
 */
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

bool IsPlace(const std::string& segment) { return segment.starts_with('{'); }

}  // namespace

void Router::Add(bool is_post, std::string_view pattern, std::function<void(Call&)> handle) {
  routes_.push_back({is_post, Split(prefix_ + std::string(pattern), '/'), access_, std::move(handle)});
}

const Route* Router::Match(const ServerRequest& request, std::vector<std::string>& values) const {
  const std::vector<std::string> segments = Split(request.path, '/');
  const auto fits = [](const std::string& wanted, const std::string& given) {
    return IsPlace(wanted) || wanted == given;
  };
  // The first match wins, so "api/player/create" is added before "api/player/{0}".
  for (const Route& route : routes_) {
    // Lists of different lengths are never equal, so a route that passes has as many segments as
    // the path and the indexing below stays in range.
    if (route.is_post != request.is_post || !std::ranges::equal(route.segments, segments, fits)) continue;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (IsPlace(route.segments[i])) values.push_back(segments[i]);
    }
    return &route;
  }
  return nullptr;
}

}  // namespace hexwatch::server
