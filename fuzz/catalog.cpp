// A content catalogue, as the server publishes it and the download cache keeps it: taken up at start, and asked for
// each address that it lists, offline, so that every download fails as it would without a network.
#include "engine/io/catalog.h"

#include "engine/core/clock.h"
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/core/instances.h"
#include "engine/core/routine.h"
#include "engine/io/asset_delivery.h"
#include "engine/io/http.h"
#include "fuzz/targets.h"

namespace hexwatch::fuzz {
namespace {

constexpr int kMostAddresses = 16;
constexpr int kMostSteps = 16;

// Runs one routine to its end within kMostSteps. HTTP is polled before the scheduler steps, so a
// request that fails in this step can be seen by the routine in the same one.
void Await(Routine routine) {
  static const Trackable owner;
  const RoutineHandle running = Shared<RoutineScheduler>().Start(&owner, std::move(routine));
  for (int step = 0; running && step < kMostSteps; ++step) {
    Shared<Time>().BeginStep();
    Shared<HttpClient>().Poll();
    Shared<RoutineScheduler>().Step();
  }
  Require(!running, "the delivery finishes offline");
}

}  // namespace

void Catalog(std::string_view input) {
  const Run run;
  Shared<HttpClient>().SetOffline(true);
  static const TemporaryFolder cache;
  std::error_code ignored;
  // The folder is static and shared by all inputs of the process, so files kept by an earlier one
  // must go, or the empty cache required below would not be empty.
  std::filesystem::remove_all(cache.path() / kCatalogFilesFolder, ignored);
  Require(WriteFile(cache.path() / kCatalogFileName, input), "the cache takes the catalogue");

  AssetDelivery delivery("http://127.0.0.1:9/catalog.json", cache.path());
  Await(delivery.Initialize());

  // These two are tried whatever the input holds: an empty address, and one that would climb out
  // of the folder. The catalogue adds up to 14 more.
  std::vector<std::string> addresses = {"", "../catalog.json"};
  // The word struct is needed because the function Catalog hides the type of the same name.
  if (const Result<struct Catalog> catalog = FromJsonText<struct Catalog>(input)) {
    for (const CatalogEntry& entry : catalog->entries) {
      if (addresses.size() < kMostAddresses) addresses.push_back(entry.address);
    }
  }
  for (const std::string& address : addresses) {
    // An address that is not located skips only the entry's checks; its size and read must still
    // behave.
    if (const CatalogEntry* entry = delivery.Locate(address)) {
      Require(IsContentHash(entry->hash) && entry->size >= 0, "only a sound entry is taken up");
      const Path file = cache.path() / CatalogFilePath(entry->hash);
      Require(file.parent_path() == cache.path() / kCatalogFilesFolder, "a cached file stays in the cache");
    }
    Require(delivery.DownloadSize(address) >= 0, "no size is negative");
    float progress = 0;
    std::optional<std::string> bytes;
    Await(delivery.Read(address, progress, bytes));
    // Progress has to reach 1 even when the read fails, so that a caller waiting on it is not left
    // hanging.
    Require(progress == 1 && !bytes, "nothing is read offline from an empty cache");
  }
}

}  // namespace hexwatch::fuzz
