// What the data layer needs of the layers above it, which fill this in when their parts are made:
//   - the asset loader (net/asset_load_manager.cpp) loads and releases the catalogue's files,
//   - the game-server connection (net/api_request.cpp, net/connect_manager.cpp) tells the server's time and fetches
//     the server's master groups and the mail box,
//   - the asset layer (assets/master_resources.cpp) holds the story's pictures and the battle's files, which
//     MasterDataManager only hands on.
// What is not filled in does nothing, as the missing part would have done: a master file fails to load (and is
// logged), the clock is the device's, and nothing is requested or handed on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/master_groups.h"
#include "data/player/rows.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/delegate.h"
#include "engine/core/instances.h"
#include "engine/core/resources.h"

namespace hexwatch {

struct ApiResponseMasterData;
struct StageData;
struct Sprite;
struct Template;
struct VisualMapData;

// The story's pictures, by the id of what they show (StoryResourceManager).
class StoryResources {
 public:
  virtual void LoadCategoryBanner(int story_category_id) = 0;
  virtual std::shared_ptr<Sprite> GetCategoryBanner(int story_category_id) const = 0;
  virtual void ReleaseCategoryBanner(int story_category_id) = 0;
  virtual void AllReleaseCategoryBanner() = 0;
  virtual void LoadStoryBanner(int story_id) = 0;
  virtual std::shared_ptr<Sprite> GetStoryBanner(int story_id) const = 0;
  virtual void ReleaseStoryBanner(int story_id) = 0;
  virtual void AllReleaseStoryBanner() = 0;
  virtual void LoadFieldBackground(int story_id) = 0;
  virtual std::shared_ptr<Sprite> GetFieldBackground(int story_id) const = 0;
  virtual void ReleaseFieldBackground(int story_id) = 0;
  virtual void AllReleaseFieldBackground() = 0;
  virtual void LoadSymbolObject(int story_field_id) = 0;
  virtual std::shared_ptr<Template> GetSymbolObject(int story_field_id) const = 0;
  virtual void ReleaseSymbolObject(int story_field_id) = 0;
  virtual void AllReleaseSymbolObject() = 0;
  virtual void LoadMapImage(int story_chapter_id) = 0;
  virtual std::shared_ptr<Sprite> GetMapImage(int story_chapter_id) const = 0;
  virtual void ReleaseMapImage(int story_chapter_id) = 0;
  virtual void AllReleaseMapImage() = 0;

 protected:
  ~StoryResources() = default;
};

// What a battle reads from the catalogue (BattleResourceManager).
class BattleResources {
 public:
  virtual void LoadStageData(const std::string& stageName) = 0;
  virtual std::shared_ptr<StageData> GetStageData(const std::string& stageName) const = 0;
  virtual void ReleaseStageData(const std::string& stageName) = 0;
  virtual void AllReleaseStageData() = 0;
  virtual void LoadVisualMapData() = 0;
  virtual const std::shared_ptr<VisualMapData>& GetVisualMapData() const = 0;
  virtual void ReleaseVisualMapData() = 0;
  virtual void LoadVisualMapObject(const std::string& mapName) = 0;
  virtual std::shared_ptr<Template> GetVisualMapPrefab(const std::string& mapName) const = 0;
  virtual void ReleaseVisualMapObject(const std::string& mapName) = 0;
  virtual void AllReleaseVisualMapObject() = 0;
  virtual void LoadHexChip(const std::string& hexChipPath) = 0;
  virtual void AllReleaseHexChip() = 0;
  virtual void AllReleaseData() = 0;

 protected:
  ~BattleResources() = default;
};

struct MasterSources {
  // Makes an asset of its bytes and its address.
  using Decoder = std::shared_ptr<void> (*)(std::string bytes, std::string_view name);
  // Gets the asset, or none when the load failed.
  using Take = Delegate<void(std::shared_ptr<void>)>;

  static MasterSources& Instance() { return Shared<MasterSources>(); }

  // Loads the catalogue's file at the address as an asset of the type, or hands on the one that is loaded.
  Delegate<void(const std::string& address, TypeId type, Decoder decode, Take take)> load;
  Delegate<void(const std::string& address)> release;

  // The server's time, in UTC.
  Delegate<DateTime()> server_time;
  // Each is dropped uncalled when the request is refused or fails.
  Delegate<void(const std::vector<MasterGroup>& groups, std::function<void(const ApiResponseMasterData&)> take)>
      request_masters;
  Delegate<void(std::function<void(const std::optional<ApiResponseMail>&)> take)> request_mail;

  // The asset layer's holders, made on first use.
  StoryResources& (*story)() = nullptr;
  BattleResources& (*battle)() = nullptr;
};

// Loads the catalogue's file at the address as a T. `take` gets the asset, or none when the load failed.
template <class T>
void LoadMasterFile(const std::string& address, Delegate<void(std::shared_ptr<T>)> take) {
  const auto decode = [](std::string bytes, std::string_view name) -> std::shared_ptr<void> {
    return DecodeAsset<T>(std::move(bytes), name);
  };
  const MasterSources& sources = MasterSources::Instance();
  // Without a loader nothing can load, which the caller hears as a failed load.
  if (!sources.load) return take(nullptr);
  sources.load(address, kTypeId<T>, decode,
               MasterSources::Take::Unowned([take = std::move(take)](std::shared_ptr<void> asset) {
                 take(std::static_pointer_cast<T>(std::move(asset)));
               }));
}

inline void ReleaseMasterFile(const std::string& address) { MasterSources::Instance().release(address); }

// The server's time in UTC, or the device's while there is no connection.
inline DateTime ServerTimeUtc() {
  const MasterSources& sources = MasterSources::Instance();
  return sources.server_time ? sources.server_time() : WallClock::UtcNow();
}

}  // namespace hexwatch
