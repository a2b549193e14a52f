#include "data/master/master_request.h"

#include "net/api/master_response.h"
#include "net/connect_manager.h"

namespace hexwatch {

void RequestMasters(const std::vector<ApiMaster::MASTER_ID>& groups,
                    std::function<void(const ApiResponseMasterData&)> take) {
  const auto unwrap = [take = std::move(take)](ApiConnect& connect) {
    const auto* response = connect.GetResponse<ApiResponseMasterBase>();
    if (response && response->ret) take(*response->ret);
  };
  ConnectManager::ConnectGetMaster(groups, ApiConnectCallback::Unowned(unwrap));
}

}  // namespace hexwatch
