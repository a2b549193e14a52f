// The reply to a request for master groups.
#pragma once

#include "data/master/master_bundle.h"
#include "net/api/envelope.h"

namespace hexwatch {

using ApiResponseMasterBase = ApiEnvelope<ApiResponseMasterData>;

}  // namespace hexwatch
