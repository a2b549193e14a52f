// The one way to downloadable assets. Callers ask for a phase of an address (see AssetLoadConnect) and are called back
// when it ends, or at once when it already has. At most ten records work at a time, and a record stays, with its asset,
// until it is released. Nothing is retried. The component lives in the common scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "net/asset_load_connect.h"

namespace hexwatch {

class AssetDelivery;

class AssetLoadManager : public Component {
 public:
  using AssetLoadCompleted = AssetCallback;

  static constexpr int MAX_CONNECT_NUM = 10;

  static AssetLoadManager& Instance();
  // For releases, which may come while the game is being torn down: does nothing once the loader is gone.
  static void Release(const std::string& path);

  // Initialisation counts as completed even when it found no catalogue; loads then fail one by one.
  void Initialize();
  bool IsInitializeCompleted() const { return is_initialize_completed_; }
  void UpdateCatalog();
  bool IsCatalogUpdate() const { return is_catalog_update_; }

  // Each answers the record, or none when a callback that ran inside the call has released it.
  AssetLoadConnect* LoadDownloadSize(const std::string& path, AssetCallback callback = {});
  AssetLoadConnect* DownloadOnly(const std::string& path, AssetCallback callback = {});
  // The first load of a record decides the asset's type.
  template <typename T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on
  AssetLoadConnect* Load(const std::string& path, AssetCallback callback = {}) {
    const auto decode = [](std::string bytes, std::string_view name) -> std::shared_ptr<void> {
      return DecodeAsset<T>(std::move(bytes), name);
    };
    return LoadAs(kTypeId<T>, decode, path, std::move(callback));
  }

  template <typename T>
  std::shared_ptr<T> GetLoadedAsset(const std::string& path) const {
    const AssetLoadConnect* record = GetLoadConnectFromPath(path);
    return record ? record->GetAsset<T>() : nullptr;
  }
  AssetLoadConnect* GetLoadConnectFromPath(const std::string& path) const;

  // Whether any record works or waits for a slot.
  bool IsAssetConnect() const { return busy_count_ > 0; }
  // Whether any record that is still held has failed to load.
  bool HasFailedLoad() const;
  int GetConnectCount() const { return running_count_; }

  // Bytes done and in all, over the records whose size is known.
  void GetBundleDownloadProgress(int64_t& value, int64_t& max_value) const;
  // Starts those totals again from nothing.
  void ClearDownloadFileSizeList();

  // Callbacks that still wait on a released record are never called. Whoever holds its asset keeps that.
  void ReleaseAsset(const std::string& path) { ReleaseAssetConnect(GetLoadConnectFromPath(path)); }
  void ReleaseAssetConnect(AssetLoadConnect* record);
  void AllReleaseConnect();
  // Releases every record and empties the download cache.
  void CacheClear();
  std::string GetCachePath() const;

  // For questions to the catalogue itself, such as whether it has an address.
  AssetDelivery& Delivery() const { return *delivery_; }

  static void ShowLog(std::string_view message);

 protected:
  void OnCreate() override;
  void OnUpdate() override { current_connect_num_ = running_count_; }

 private:
  using Record = std::shared_ptr<AssetLoadConnect>;

  // Lets the master data load its files through this loader.
  void ServeMasterFiles();
  Routine InitializeDelivery();
  Routine CheckCatalog();

  AssetLoadConnect* LoadAs(TypeId type, AssetLoadConnect::Decoder decode, const std::string& path,
                           AssetCallback callback);
  Record FindOrAdd(const std::string& path);
  AssetLoadConnect* Ask(const Record& record, AssetLoadConnect::Phase& phase, AssetCallback callback);
  void StartWork(const Record& record);
  Routine Work(Record record);
  Routine DownloadPhase(AssetLoadConnect& record);
  Routine LoadPhase(AssetLoadConnect& record);
  void TakeSlot(AssetLoadConnect& record);
  void EndWork(AssetLoadConnect& record);
  void Abandon(AssetLoadConnect& record);

  std::shared_ptr<AssetDelivery> delivery_;
  OrderedMap<std::string, Record> connect_list_;
  bool is_initialize_started_ = false;
  bool is_initialize_completed_ = false;
  bool is_catalog_update_ = false;
  int busy_count_ = 0;
  int running_count_ = 0;
  int current_connect_num_ = 0;  // Lags behind running_count_: a slot that is freed is taken in the next step.
  int created_count_ = 0;
};

}  // namespace hexwatch
