// All that the server hands out without asking who calls: the content catalogue and its files, the web pages and the
// draw rates. A request only ever picks from what was listed at start; no part of it becomes a file name.
#pragma once

#include <optional>

#include "server/content/masters.h"
#include "server/http_message.h"

namespace hexwatch::server {

// None when the request is not for any of these.
std::optional<ServerReply> ServeSite(const ServerRequest& request, const Masters& masters);

}  // namespace hexwatch::server
