// The queue, the clock and the times of the last sendings.
#include "net/connect_manager.h"

#include <algorithm>

#include "data/master/master_sources.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"
#include "net/api/master_response.h"
#include "net/api_request.h"
#include "net/connection_ui.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

// Takes a copy because it sorts. The same groups in another order then share one key: {7, 3} and
// {3, 7} both give "37". An empty list gives an empty key.
std::string GroupsKey(std::vector<int> group_ids) {
  std::ranges::sort(group_ids);
  std::string key;
  for (const int id : group_ids) key += std::to_string(id);
  return key;
}

}  // namespace

void ConnectManager::OnCreate() {
  // A second instance destroys its object before touching the slot, so the first keeps its queue
  // and its error state.
  if (Instance()) return object().Destroy();
  Slot<ConnectManager>() = this;
  const ServerSettings& settings = Shared<ServerSettings>();
  // The enum value is the index, so the configured servers have to stand in the order of
  // APIServerDirection: RELEASE, for example, picks entry 2.
  select_server_address = settings.game_servers.at(static_cast<int>(select_server_direction));
  select_launcher_server_address = settings.account_servers.at(static_cast<int>(select_launcher_server_direction));
  app_version = HEXWATCH_VERSION;
  ServeMasterRequests();
}

void ConnectManager::ServeMasterRequests() {
  MasterSources& sources = MasterSources::Instance();
  sources.request_masters = {
      this, [](const std::vector<MASTER_ID>& groups, std::function<void(const ApiResponseMasterData&)> take) {
        const auto unwrap = [take = std::move(take)](ApiConnect& connect) {
          // `take` is called only when the reply has a payload. The mail request below differs: it
          // hands on the optional even when that is empty, so its taker has to test it.
          const auto* response = connect.GetResponse<ApiResponseMasterBase>();
          if (response && response->ret) take(*response->ret);
        };
        ConnectGetMaster(groups, ApiConnectCallback::Unowned(unwrap));
      }};
  sources.request_mail = {this, [](std::function<void(const std::optional<ApiResponseMail>&)> take) {
                            const auto unwrap = [take = std::move(take)](ApiConnect& connect) {
                              if (const auto* response = connect.GetResponse<ApiResponseMailBase>())
                                take(response->ret);
                            };
                            ConnectGetMail(ApiConnectCallback::Unowned(unwrap));
                          }};
}

void ConnectManager::OnUpdate() {
  StepQueue();
  StepBanFlow();
}

void ConnectManager::Enqueue(std::string base_address, std::unique_ptr<IApi> api_class, ResponseType response_type,
                             ApiConnectCallback callback) {
  // Dropped silently, because the error has already been shown. A disabled network raises one
  // error, which sets the fatal flag, so later calls end here and open no further dialogs.
  if (IsFatalError()) return;
  if (!ApiRequest::IsNetworkEnabled()) return RaiseError(ErrorCode::NETWORK_DISABLED);

  auto& queue = Self().api_connect_list;
  // Compares address and path but not parameters, so a second request to one path is dropped even
  // if it asks for something else. The same path on another server counts as different.
  const auto is_same = [&, path = api_class->GetApi()](const auto& queued) {
    return queued->base_address == base_address && queued->api_class->GetApi() == path;
  };
  if (std::ranges::any_of(queue, is_same)) return;

  auto call = std::make_shared<ApiConnect>();
  call->base_address = std::move(base_address);
  call->api_class = std::move(api_class);
  call->callback = std::move(callback);
  call->response_type = response_type;
  // Switched on only when the queue stops being empty; StepQueue switches it off when the last
  // call leaves, so it stays on between queued calls.
  if (queue.empty()) ShowConnecting(true);
  queue.push_back(std::move(call));
}

void ConnectManager::StepQueue() {
  if (api_connect_list.empty()) return;
  const std::shared_ptr<ApiConnect> head = api_connect_list.front();
  // A step either removes a finished call or starts one, so the next call starts a step after its
  // predecessor was removed. A call queued by the last callback keeps the list from running empty.
  if (head->IsEndConnect()) {
    api_connect_list.erase(api_connect_list.begin());
    if (api_connect_list.empty()) ShowConnecting(false);
  } else if (!head->is_connecting) {
    StartCall(head);
  }
}

void ConnectManager::StartCall(const std::shared_ptr<ApiConnect>& call) {
  const IApi& api = *call->api_class;
  ApiRequest& transport = *Slot<ApiRequest>();
  const ApiRequest::OnComplete complete{this, &ConnectManager::ConnectComplete};
  if (api.IsPost()) {
    // The handle is kept so that ClearApiConnectList can stop the transfer.
    transfer_ = StartRoutine(transport.Post(call, api.GetParamAtJsonString(), call->response_type, complete));
  } else {
    transfer_ = StartRoutine(transport.Get(call, call->response_type, complete));
  }
  // Only the master request has groups to tell apart; other paths are noted with an empty list.
  // The time is taken when the call starts, so a call that fails later still counts as sent.
  const auto* master = call->GetRequest<ApiMaster>();
  SetLastApiCallUtcTime(api.GetApi(), master ? master->GetParams() : std::vector<int>());
}

// Answers false before the manager exists, whereas functions that go straight to Self() need it to
// be there.
bool ConnectManager::IsApiConnecting() { return Instance() && !Self().api_connect_list.empty(); }

void ConnectManager::ClearApiConnectList() {
  // With its last owner gone the transfer is cancelled, so no callback reaches a scene that has ended.
  StopRoutine(Self().transfer_);
  // Calls that were still waiting go too, without their callbacks.
  Self().api_connect_list.clear();
}

std::string ConnectManager::GetServerAddress() { return Self().select_server_address; }

bool ConnectManager::IsFatalError() { return Instance() && Self().is_fatal_error_; }
void ConnectManager::SetFatalError(bool is_fatal) { Self().is_fatal_error_ = is_fatal; }
bool ConnectManager::IsErrorDialogClose() { return Instance() && Self().is_error_dialog_close_; }
void ConnectManager::SetErrorDialogClose(bool is_closed) { Self().is_error_dialog_close_ = is_closed; }

void ConnectManager::DebugSetAppVersion(std::string i_app_version) { Self().app_version = std::move(i_app_version); }
std::string ConnectManager::DebugGetAppVersion() { return Self().app_version; }

std::int64_t ConnectManager::GetServerTimeAtMilliseconds() { return ApiRequest::GetServerTime(); }
DateTime ConnectManager::GetServerTimeAtDateTime_UTC() { return FromUnixMilliseconds(GetServerTimeAtMilliseconds()); }
DateTime ConnectManager::GetServerTimeAtDateTime_Local() {
  // The server's time shifted by the local offset of this device, not by one from the server.
  return GetServerTimeAtDateTime_UTC() + WallClock::LocalOffset();
}

// The pointer leads into the vector, so it is good only until an entry is added or the list is
// cleared.
ConnectManager::ApiCallTime* ConnectManager::FindCallTime(std::string_view api_url, std::string_view param) {
  for (ApiCallTime& entry : last_call_api_time_list) {
    if (entry.api_url == api_url && entry.param == param) return &entry;
  }
  return nullptr;
}

void ConnectManager::SetLastApiCallUtcTime(std::string_view api_url, std::vector<int> mst_params) {
  std::string param = GroupsKey(std::move(mst_params));
  // Each pair of path and key has one entry; sending again overwrites its time and does not
  // lengthen the list.
  if (ApiCallTime* entry = Self().FindCallTime(api_url, param)) {
    entry->last_time = WallClock::UtcNow();
  } else {
    Self().last_call_api_time_list.push_back({std::string(api_url), std::move(param), WallClock::UtcNow()});
  }
}

bool ConnectManager::CheckLastApiCallUtcTime(int over_sec, std::string_view api_url, std::vector<int> mst_params) {
  const ApiCallTime* entry = Self().FindCallTime(api_url, GroupsKey(std::move(mst_params)));
  // Writing and checking both use the device's clock. For a call sent at 12:00:00 and 600 seconds,
  // 12:09:59 answers false and 12:10:00 answers true.
  return !entry || entry->last_time + std::chrono::seconds(over_sec) <= WallClock::UtcNow();
}

// Afterwards each check answers true until its path is sent again.
void ConnectManager::ClearLastApiCallUtcTime() { Self().last_call_api_time_list.clear(); }

// This and the three functions below are defined here because the header only declares Template
// and Sprite, while decoding needs their full definitions.
void ConnectManager::LoadPrefabAsset(const std::string& path, AssetLoadCompleted callback) {
  LoadAsset<Template>(path, std::move(callback));
}
void ConnectManager::LoadSpriteAsset(const std::string& path, AssetLoadCompleted callback) {
  LoadAsset<Sprite>(path, std::move(callback));
}
// Only looks the asset up and starts no load; the answer is null when the path has no record.
std::shared_ptr<Template> ConnectManager::GetLoadedPrefabAsset(const std::string& path) {
  return GetLoadedAsset<Template>(path);
}
std::shared_ptr<Sprite> ConnectManager::GetLoadedSpriteAsset(const std::string& path) {
  return GetLoadedAsset<Sprite>(path);
}

}  // namespace hexwatch
