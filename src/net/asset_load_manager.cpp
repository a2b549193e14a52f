/*
 * Loads assets by address through one delivery object and keeps a shared record per address in
 * connect_list_. A request goes from FindOrAdd to Ask, which calls back at once for a finished
 * phase, or else queues the callback and starts a Work routine if the record has none. Work waits
 * for a slot, then goes through size, download and load in that order. Requests and routines share
 * the counters, which EndWork lowers both at a normal end and on release. OnCreate has to run
 * first, because it makes delivery_.
 */
#include "net/asset_load_manager.h"

#include <algorithm>

#include "data/master/master_sources.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/io/asset_delivery.h"
#include "engine/platform/device.h"
#include "net/server_settings.h"

namespace hexwatch {

AssetLoadManager& AssetLoadManager::Instance() { return *Slot<AssetLoadManager>(); }

void AssetLoadManager::Release(const std::string& path) {
  if (AssetLoadManager* loader = Slot<AssetLoadManager>()) loader->ReleaseAsset(path);
}

void AssetLoadManager::OnCreate() {
  // A second loader destroys its own object and leaves the slot alone, so the first one keeps its
  // records.
  if (Slot<AssetLoadManager>()) {
    object().Destroy();
    return;
  }
  Slot<AssetLoadManager>() = this;
  delivery_ = std::make_shared<AssetDelivery>(Shared<ServerSettings>().catalogue_url, Device::CacheFolder() / "assets");
  ServeMasterFiles();
}

void AssetLoadManager::ServeMasterFiles() {
  MasterSources& sources = MasterSources::Instance();
  sources.load = {
      this, [this](const std::string& path, TypeId type, AssetLoadConnect::Decoder decode, MasterSources::Take take) {
        const auto hand_on = [type, take = std::move(take)](AssetLoadConnect* record) {
          // A null record, a failed load and a record first loaded as another type all reach
          // `take` as null. The type test matters because asset_ carries no type of its own.
          const bool loaded = record && !record->is_error && record->type_ == type;
          take(loaded ? record->asset_ : nullptr);
        };
        LoadAs(type, decode, path, AssetCallback::Unowned(hand_on));
      }};
  sources.release = {this, [this](const std::string& path) { ReleaseAsset(path); }};
}

void AssetLoadManager::ShowLog([[maybe_unused]] std::string_view message) { LOG_DEBUG("[AssetLoad] {}", message); }

bool AssetLoadManager::HasFailedLoad() const {
  return std::ranges::any_of(connect_list_, [](const auto& entry) { return entry.second->is_error; });
}

void AssetLoadManager::Initialize() {
  if (!std::exchange(is_initialize_started_, true)) StartRoutine(InitializeDelivery());
}

Routine AssetLoadManager::InitializeDelivery() {
  ShowLog("Initialising");
  co_await delivery_->Initialize();
  ShowLog(delivery_->HasCatalog() ? "Initialised" : "Initialised without a catalogue");
  is_initialize_completed_ = true;
}

void AssetLoadManager::UpdateCatalog() {
  // The flag is both guard and status: CheckCatalog clears it at its end, so calls during a check
  // do nothing and a later one checks again.
  if (!std::exchange(is_catalog_update_, true)) StartRoutine(CheckCatalog());
}

Routine AssetLoadManager::CheckCatalog() {
  co_await delivery_->CheckForCatalogUpdate();
  LOG_INFO("Check CatalogUpdate ....{:d}", delivery_->HasCatalogUpdate());
  if (delivery_->HasCatalogUpdate()) {
    const bool updated = delivery_->UpdateCatalog();
    LOG_INFO("CatalogUpdate .{:d}", updated);
  }
  is_catalog_update_ = false;
}

AssetLoadConnect* AssetLoadManager::LoadDownloadSize(const std::string& path, AssetCallback callback) {
  const Record record = FindOrAdd(path);
  return Ask(record, record->file_size_, std::move(callback));
}

AssetLoadConnect* AssetLoadManager::DownloadOnly(const std::string& path, AssetCallback callback) {
  const Record record = FindOrAdd(path);
  if (record->load_.IsPending() && !record->download_.finished) {
    // The load fetches whatever is missing, and ends the download phase with its own.
    record->download_.Add(std::move(callback));
    return record.get();
  }
  return Ask(record, record->download_, std::move(callback));
}

AssetLoadConnect* AssetLoadManager::LoadAs(TypeId type, AssetLoadConnect::Decoder decode, const std::string& path,
                                           AssetCallback callback) {
  const Record record = FindOrAdd(path);
  // A size or download request leaves load_.asked unset, so the type stays open until the first
  // load.
  if (!record->load_.asked) {
    record->type_ = type;
    record->decode_ = decode;
  }
  return Ask(record, record->load_, std::move(callback));
}

AssetLoadManager::Record AssetLoadManager::FindOrAdd(const std::string& path) {
  // For a new path this inserts an empty pointer, filled in below. Callers get their own shared
  // copy, which keeps the record alive if a callback releases it during the call.
  Record& record = connect_list_[path];
  if (!record) {
    record = std::make_shared<AssetLoadConnect>();
    record->path = path;
    record->debug_create_index_ = ++created_count_;
  }
  return record;
}

AssetLoadConnect* AssetLoadManager::Ask(const Record& record, AssetLoadConnect::Phase& phase, AssetCallback callback) {
  if (phase.finished) {
    callback(record.get());
  } else {
    // Set before StartWork, because the routine's first stretch runs inside that call and must
    // already see the request.
    phase.asked = true;
    phase.Add(std::move(callback));
    if (!record->is_busy_) StartWork(record);
  }
  return record->is_released_ ? nullptr : record.get();
}

void AssetLoadManager::StartWork(const Record& record) {
  // Marked busy before the routine starts, so that a request made by a callback in its first
  // stretch does not start a second one.
  record->is_busy_ = true;
  ++busy_count_;
  current_connect_num_ = running_count_;
  record->routine_ = StartRoutine(Work(record));
  // Its first stretch has run, and a callback in there had no handle by which to stop it.
  if (record->is_released_) StopRoutine(record->routine_);
}

// A phase that a callback asks for is picked up when the routine gets to it.
Routine AssetLoadManager::Work(Record record) {
  // Suppose ten records run and one ends: running_count_ drops to 9, but current_connect_num_
  // stays 10 until OnUpdate or StartWork copies it. The first waiter to see 9 raises both to 10 in
  // TakeSlot, and the next goes on waiting.
  co_await WaitUntil([&] { return current_connect_num_ < MAX_CONNECT_NUM; });
  TakeSlot(*record);

  // Every other phase needs the size, so this one runs whether or not it was asked for by itself.
  if (!record->file_size_.finished) {
    record->download_size = delivery_->DownloadSize(record->path);
    record->file_size_.finished = true;
    record->CallBack(record->file_size_);
  }
  // Callbacks may release the record, so this is tested before each phase. The routine's own
  // Record keeps the object valid after the map has dropped it.
  if (record->download_.IsPending() && !record->is_released_) co_await DownloadPhase(*record);
  if (record->load_.IsPending() && !record->is_released_) co_await LoadPhase(*record);
  EndWork(*record);
}

Routine AssetLoadManager::DownloadPhase(AssetLoadConnect& record) {
  if (record.download_size > 0) co_await delivery_->Download(record.path, record.progress);
  record.download_.finished = true;
  record.CallBack(record.download_);
}

Routine AssetLoadManager::LoadPhase(AssetLoadConnect& record) {
  std::optional<std::string> bytes;
  co_await delivery_->Read(record.path, record.progress, bytes);
  if (bytes) {
    record.asset_ = record.decode_(std::move(*bytes), record.path);
    if (!record.asset_) LOG_ERROR("\"{}\" is not the kind of asset that was asked for", record.path);
  }
  record.is_error = !record.asset_;
  // Both phases are finished before either set of callbacks runs, so a download callback that asks
  // for the load is answered at once.
  record.download_.finished = true;
  record.load_.finished = true;
  record.CallBack(record.download_);
  record.CallBack(record.load_);
}

void AssetLoadManager::TakeSlot(AssetLoadConnect& record) {
  record.is_ranning = true;
  ++running_count_;
  ++current_connect_num_;
}

// May run twice for a record, once from Abandon and once when Work ends; the exchanged flags make
// the second run change nothing. A record released while it waits for a slot lowers only
// busy_count_.
void AssetLoadManager::EndWork(AssetLoadConnect& record) {
  if (std::exchange(record.is_ranning, false)) --running_count_;
  if (std::exchange(record.is_busy_, false)) --busy_count_;
}

AssetLoadConnect* AssetLoadManager::GetLoadConnectFromPath(const std::string& path) const {
  const Record* record = connect_list_.Find(path);
  return record ? record->get() : nullptr;
}

void AssetLoadManager::GetBundleDownloadProgress(int64_t& value, int64_t& max_value) const {
  double done = 0;
  max_value = 0;
  for (const auto& [path, record] : connect_list_) {
    if (!record->file_size_.finished) continue;
    const int64_t size = record->download_size;
    max_value += size;
    // A complete record adds its exact size, since a float cannot hold every integer above
    // 16777216. Sizes 1000 at progress 0.25 and 500 at progress 1 give 750 of 1500.
    done += record->progress >= 1 ? static_cast<double>(size)
                                  : static_cast<double>(record->progress * static_cast<float>(size));
  }
  value = ToInt<int64_t>(done);
}

void AssetLoadManager::ClearDownloadFileSizeList() {
  for (auto& [path, record] : connect_list_) record->download_size = 0;
}

void AssetLoadManager::Abandon(AssetLoadConnect& record) {
  record.is_released_ = true;
  // A stopped routine does not reach its own EndWork, so the counts are settled here first.
  EndWork(record);
  StopRoutine(record.routine_);
}

void AssetLoadManager::ReleaseAssetConnect(AssetLoadConnect* record) {
  if (!record || record->is_released_) return;
  LOG_INFO("[{}] Unload ''{}", record->debug_create_index_, record->path);
  Abandon(*record);
  connect_list_.erase(record->path);
}

void AssetLoadManager::AllReleaseConnect() {
  // Nothing is erased inside the loop, which would disturb the iteration; the list is emptied
  // afterwards.
  for (auto& [path, record] : connect_list_) Abandon(*record);
  connect_list_.clear();
}

void AssetLoadManager::CacheClear() {
  // Stops the running transfers before their cache is emptied.
  AllReleaseConnect();
  delivery_->ClearCache();
}

std::string AssetLoadManager::GetCachePath() const { return delivery_->CachePath().string(); }

}  // namespace hexwatch
