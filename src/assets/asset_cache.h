// Loaded assets of one type, by address. A key is held from the end of its load until it is released, even when that
// load failed and left it nothing: such an address is not asked for again. The empty address is ignored.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "net/asset_load_connect.h"

namespace hexwatch {

class AudioClip;
struct Sprite;
struct Template;

// T is Sprite, AudioClip or Template.
template <typename T>
class AssetCache : public Trackable {
 public:
  // Calls back once the asset is stored, or at once when the key is held.
  void Load(const std::string& address, AssetCallback callback = {});
  // Holds the key from the start, so that a release also ends a load that is under way.
  void LoadOnce(const std::string& address);

  std::shared_ptr<T> Get(const std::string& address) const;

  // These release the loader's records too.
  void Release(const std::string& address);
  void ReleaseAll();

 private:
  void Fetch(const std::string& address, AssetCallback callback);

  std::map<std::string, std::shared_ptr<T>> entries_;
};

}  // namespace hexwatch
