// The base of tests that need the asset loader, with a content server behind it. Put the files, then call StartLoader.
#pragma once

#include "assets/master_resources.h"
#include "engine/io/http.h"
#include "engine/render/sprite_atlas.h"
#include "net/asset_load_manager.h"
#include "net/server_settings.h"
#include "support/content_server.h"
#include "support/engine_test.h"

namespace hexwatch {

class AssetTest : public EngineTest {
 protected:
  // Makes the loader and has it fetch the catalogue. As in the game, MasterDataManager then hands the story's and the
  // battle's files on to their holders.
  void StartLoader();
  // Steps until the loader is idle.
  void Settle();

  // Puts a picture that differs from every other one.
  void PutPicture(const std::string& address);
  // Puts an atlas with sprites of these names. The first is 4 pixels wide, the second 8, and so on.
  void PutAtlas(const std::string& address, const std::vector<std::string>& sprite_names);

  static AssetLoadManager& Loader() { return AssetLoadManager::Instance(); }
  static bool HasRecord(const std::string& address) { return Loader().GetLoadConnectFromPath(address) != nullptr; }

  ContentServer server;

 private:
  static constexpr Pixel kWhite{255, 255, 255, 255};

  int pictures_ = 0;
};

inline void AssetTest::StartLoader() {
  Shared<HttpClient>().SetLockstep(true);
  Shared<ServerSettings>().catalogue_url = server.CatalogUrl();
  ProvideMasterResources();
  GameObject::Create("Loader").AddComponent<AssetLoadManager>().Initialize();
  ASSERT_TRUE(StepUntil([] { return Loader().IsInitializeCompleted(); }));
}

inline void AssetTest::Settle() {
  ASSERT_TRUE(StepUntil([] { return !Loader().IsAssetConnect(); }));
}

inline void AssetTest::PutPicture(const std::string& address) {
  server.Put(address, EncodePng(Bitmap(++pictures_, 1, kWhite)));
}

inline void AssetTest::PutAtlas(const std::string& address, const std::vector<std::string>& sprite_names) {
  std::vector<SpriteSource> sources(sprite_names.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    sources[i].name = sprite_names[i];
    sources[i].bitmap = Bitmap(4 * static_cast<int>(i + 1), 4, kWhite);
  }
  server.Put(address, WriteSpriteAtlas(sources));
}

}  // namespace hexwatch
