/*
 * Passes requests to the handler registered in MasterSources, which keeps callers independent of
 * the connection.
 */
#include "data/master/master_request.h"

#include "data/master/master_sources.h"

namespace hexwatch {

void RequestMasters(const std::vector<MasterGroup>& groups, std::function<void(const ApiResponseMasterData&)> take) {
  MasterSources::Instance().request_masters(groups, std::move(take));
}

}  // namespace hexwatch
