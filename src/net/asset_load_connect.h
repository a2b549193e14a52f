// The asset loader's record of one address. It goes through up to three phases, each at most once: the size query, the
// download into the cache, and the load into memory. A failed phase ends like any other, and leaves no asset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/routine.h"

namespace hexwatch {

class AssetLoadConnect;

// The record is good for the length of the call. Only a cache whose key has outlived its record passes none.
using AssetCallback = Delegate<void(AssetLoadConnect*)>;

class AssetLoadConnect {
 public:
  // None until the load has ended, after a failure, and when the asset is not a T.
  template <typename T>
  std::shared_ptr<T> GetAsset() const {
    return !is_error && type_ == kTypeId<T> ? std::static_pointer_cast<T>(asset_) : nullptr;
  }

  bool IsFinishFileSize() const { return file_size_.finished; }
  bool IsFinishDownload() const { return download_.finished; }
  bool IsFinishLoad() const { return load_.finished; }

  std::string path;
  bool is_ranning = false;     // Holds one of the loader's slots.
  int64_t download_size = -1;  // Bytes to download, once the size query has answered.
  float progress = 0;          // Of the download or the load, from 0 to 1.
  bool is_error = false;       // The load failed. A download that fails does not count: the load tries again.

 private:
  friend class AssetLoadManager;

  using Decoder = std::shared_ptr<void> (*)(std::string bytes, std::string_view name);

  struct Phase {
    bool IsPending() const { return asked && !finished; }
    // A callback that already waits is not added again.
    void Add(AssetCallback callback);

    bool asked = false;
    bool finished = false;
    std::vector<AssetCallback> callbacks;
  };

  // Stops early when one of them releases the record.
  void CallBack(Phase& phase);

  Phase file_size_;
  Phase download_;
  Phase load_;
  TypeId type_ = nullptr;
  Decoder decode_ = nullptr;
  std::shared_ptr<void> asset_;
  RoutineHandle routine_;
  bool is_busy_ = false;  // Has a routine, running or waiting for a slot.
  bool is_released_ = false;
  int debug_create_index_ = 0;
};

}  // namespace hexwatch
