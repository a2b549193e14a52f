/*
 * Runs an asset delivery against a local content server and a temporary cache folder. Each test
 * drives the delivery's routines to their end through the fixture, then compares what was read
 * with the files on disk and the server's download count. Restarting builds a new delivery over
 * the same folder, so only what was written to disk carries over. Most tests go through one asset,
 * "greeting", whose first content is the five bytes "hello".
 */
#include "engine/io/asset_delivery.h"

#include "engine/core/codec.h"
#include "engine/io/http.h"
#include "support/content_server.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

class AssetDeliveryTest : public EngineTest {
 protected:
  AssetDeliveryTest() {
    Shared<HttpClient>().SetLockstep(true);
    server.Put("greeting", "hello");
  }

  // Emplacing destroys the running delivery first, so the new one has nothing but the cache folder
  // and the server to start from.
  void Restart() {
    delivery.emplace(server.CatalogUrl(), cache.path());
    Await(delivery->Initialize());
  }

  // The handle turns false when the routine ends. The assertion leaves only this helper, so a
  // caller goes on even after a timeout.
  void Await(Routine routine) {
    const RoutineHandle running = Shared<RoutineScheduler>().Start(this, std::move(routine));
    ASSERT_TRUE(StepUntil([&] { return !running; }));
  }

  // The routine writes through references to these locals, which is sound because Await steps
  // until it has ended. Progress must reach 1 even when the read fails and gives nullopt.
  std::optional<std::string> Read(const std::string& address) {
    float progress = 0;
    std::optional<std::string> bytes;
    Await(delivery->Read(address, progress, bytes));
    EXPECT_EQ(progress, 1);
    return bytes;
  }

  // The file is named after the hash of its content, not its address, so this path is right only
  // while the asset is "hello".
  Path CachedFile() const { return cache.path() / CatalogFilePath(ContentHash("hello")); }

  ContentServer server;
  TemporaryFolder cache;
  std::optional<AssetDelivery> delivery;
};

TEST_F(AssetDeliveryTest, DownloadsOnceAndThenWorksWithoutANetwork) {
  Restart();
  EXPECT_EQ(delivery->DownloadSize("greeting"), 5);
  float progress = 0;
  Await(delivery->Download("greeting", progress));
  EXPECT_EQ(delivery->DownloadSize("greeting"), 0);

  // From here the catalogue and the asset can come only from the disk.
  Shared<HttpClient>().SetOffline(true);
  Restart();
  EXPECT_EQ(Read("greeting"), "hello");
  EXPECT_EQ(server.Downloads("greeting"), 1);

  delivery->ClearCache();
  // The catalogue is still known after the clearing, so the five bytes count as missing again, but
  // offline they cannot be fetched.
  EXPECT_EQ(delivery->DownloadSize("greeting"), 5);
  EXPECT_EQ(Read("greeting"), std::nullopt);
}

TEST_F(AssetDeliveryTest, FetchesADamagedCacheFileAgain) {
  Restart();
  EXPECT_EQ(Read("greeting"), "hello");
  // As long as "hello", so a comparison of sizes would not notice the change.
  ASSERT_TRUE(WriteFile(CachedFile(), "jello"));
  EXPECT_EQ(Read("greeting"), "hello");
  EXPECT_EQ(ReadFile(CachedFile()), "hello");
}

TEST_F(AssetDeliveryTest, ClearsOnlyItsOwnDraftsWhenItOpens) {
  Restart();
  EXPECT_EQ(Read("greeting"), "hello");
  const Path files = CachedFile().parent_path();
  // A draft is the name of a cached file or of the catalogue, plus a dot and six characters.
  const Path drafts[] = {CachedFile().string() + ".a1B2c3", cache.path() / "catalog.json.Zz09xy"};
  // Near misses: a name that is no hash, an ending of three characters, another json file, and a
  // hash that lacks its first character.
  const Path kept[] = {files / "notes.a1B2c3", CachedFile().string() + ".old", cache.path() / "other.json.a1B2c3",
                       files / (ContentHash("x").substr(1) + ".a1B2c3")};
  for (const Path& file : drafts) ASSERT_TRUE(WriteFile(file, "half"));
  for (const Path& file : kept) ASSERT_TRUE(WriteFile(file, "mine"));
  Restart();
  for (const Path& file : drafts) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  for (const Path& file : kept) EXPECT_EQ(ReadFile(file), "mine") << file;
  EXPECT_EQ(Read("greeting"), "hello");
  EXPECT_EQ(server.Downloads("greeting"), 1);
}

TEST_F(AssetDeliveryTest, RefusesADownloadThatIsNotTheCataloguesFile) {
  Restart();
  server.Corrupt("greeting");
  EXPECT_EQ(Read("greeting"), std::nullopt);
  // Nothing may stay under the final name, where a later read would look for it.
  EXPECT_FALSE(std::filesystem::exists(CachedFile()));
}

TEST_F(AssetDeliveryTest, TakesUpANewCatalogueButNotABrokenOne) {
  Restart();
  Await(delivery->CheckForCatalogUpdate());
  EXPECT_FALSE(delivery->HasCatalogUpdate());

  server.Put("greeting", "good evening");
  Await(delivery->CheckForCatalogUpdate());
  EXPECT_TRUE(delivery->UpdateCatalog());
  EXPECT_EQ(Read("greeting"), "good evening");

  server.Answer(kCatalogFileName, "<html>Sign in to this network</html>");
  Await(delivery->CheckForCatalogUpdate());
  EXPECT_FALSE(delivery->UpdateCatalog());
  // The new start shows that the broken answer did not replace the stored catalogue.
  Restart();
  EXPECT_EQ(Read("greeting"), "good evening");
}

TEST_F(AssetDeliveryTest, NeitherAnAddressNorAHashIsAPath) {
  ASSERT_TRUE(WriteFile(cache.path() / "secret", "hello"));
  // The first entry has a path as its address but a true hash, and must work because an address is
  // only looked up. The second has a path as its hash and must be dropped, although the file
  // written above has the promised size.
  const Catalog catalog{"1", {{"../../greeting", "test", 5, ContentHash("hello")}, {"thief", "test", 5, "../secret"}}};
  server.Answer(kCatalogFileName, ToJsonText(catalog));
  Restart();
  EXPECT_EQ(Read("../../greeting"), "hello");
  EXPECT_TRUE(std::filesystem::exists(CachedFile()));
  EXPECT_EQ(delivery->Locate("thief"), nullptr);
  EXPECT_EQ(Read("../secret"), std::nullopt);
  EXPECT_EQ(delivery->DownloadSize("../secret"), 0);
}

}  // namespace
}  // namespace hexwatch
