/*
 * Loads assets through AssetLoadManager and keeps them by address in one map, where an entry may
 * be null. Load and LoadOnce both go through Fetch, whose callback stores what arrived, and a
 * release drops the entry together with the loader's record. The templates are defined here, so
 * other files can use just the types instantiated at the end.
 */
#include "assets/asset_cache.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/references.h"
#include "net/asset_load_manager.h"

namespace hexwatch {

template <typename T>
void AssetCache<T>::Load(const std::string& address, AssetCallback callback) {
  if (address.empty()) return;
  if (entries_.contains(address)) {
    callback(AssetLoadManager::Instance().GetLoadConnectFromPath(address));
  } else {
    Fetch(address, std::move(callback));
  }
}

template <typename T>
void AssetCache<T>::LoadOnce(const std::string& address) {
  // try_emplace tells whether the key is new, so a second call does nothing, even while the first
  // load is under way.
  if (!address.empty() && entries_.try_emplace(address).second) Fetch(address, {});
}

template <typename T>
void AssetCache<T>::Fetch(const std::string& address, AssetCallback callback) {
  const auto store = [this, callback = std::move(callback)](AssetLoadConnect* record) {
    entries_[record->path] = record->GetAsset<T>();
    callback(record);
  };
  AssetLoadManager::Instance().Load<T>(address, {this, store});
}

template <typename T>
std::shared_ptr<T> AssetCache<T>::Get(const std::string& address) const {
  const auto found = entries_.find(address);
  // Null stands alike for an unknown address, a failed load and one that LoadOnce has under way.
  return found != entries_.end() ? found->second : nullptr;
}

template <typename T>
void AssetCache<T>::Release(const std::string& address) {
  if (entries_.erase(address) > 0) AssetLoadManager::Release(address);
}

template <typename T>
void AssetCache<T>::ReleaseAll() {
  for (const auto& [address, asset] : entries_) AssetLoadManager::Release(address);
  entries_.clear();
}

template class AssetCache<AudioClip>;
template class AssetCache<Sprite>;
template class AssetCache<Template>;

}  // namespace hexwatch
