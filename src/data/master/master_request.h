// Asking the server for groups of its master bundle.
#pragma once

#include <functional>
#include <vector>

#include "data/master/master_bundle.h"
#include "data/master/master_groups.h"

namespace hexwatch {

// Queues one request. `take` gets the answer's rows. It is dropped uncalled when the request is refused or fails.
void RequestMasters(const std::vector<MasterGroup>& groups, std::function<void(const ApiResponseMasterData&)> take);

}  // namespace hexwatch
