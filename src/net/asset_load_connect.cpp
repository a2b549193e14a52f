/*
 * Keeps each phase's waiting callbacks free of repeats and runs them once.
 */
#include "net/asset_load_connect.h"

#include <algorithm>
#include <utility>

namespace hexwatch {

void AssetLoadConnect::Phase::Add(AssetCallback callback) {
  if (callback && std::ranges::find(callbacks, callback) == callbacks.end()) callbacks.push_back(std::move(callback));
}

void AssetLoadConnect::CallBack(Phase& phase) {
  // The list is emptied first, so a callback can add another without disturbing the loop.
  for (const AssetCallback& callback : std::exchange(phase.callbacks, {})) {
    if (is_released_) return;
    callback(this);
  }
}

}  // namespace hexwatch
