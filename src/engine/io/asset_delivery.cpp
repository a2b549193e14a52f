/*
 * Keeps a catalogue of downloadable files and fetches those files through a cache. A check only
 * parks new catalogue text in update_; UpdateCatalog then adopts and stores it. Download and Read
 * look up an address and share Transfer for what the cache lacks. They report through the caller's
 * references, which must outlive the routine.
 */
#include "engine/io/asset_delivery.h"

#include "engine/core/codec.h"
#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/io/http.h"
#include "engine/io/url.h"

namespace hexwatch {

AssetDelivery::AssetDelivery(std::string catalog_url, Path cache_folder)
    : catalog_url_(std::move(catalog_url)), cache_(std::move(cache_folder)) {}

Routine AssetDelivery::Initialize() {
  // A usable kept catalogue ends the start without a request, so newer text is found only by a
  // later check.
  if (const std::optional<std::string> kept = cache_.ReadCatalog(); kept && Adopt(*kept)) co_return;
  co_await CheckForCatalogUpdate();
  UpdateCatalog();
}

Routine AssetDelivery::CheckForCatalogUpdate() {
  // Drops what an earlier check left, so that after a failed one there is nothing to adopt.
  update_.reset();
  const std::shared_ptr<HttpTransfer> transfer = Shared<HttpClient>().Get(catalog_url_);
  co_await WaitUntil([&] { return transfer->IsDone(); });
  if (transfer->Result() != HttpResult::Success) {
    LOG_WARNING("Cannot fetch the catalogue: {}", transfer->Error());
  } else if (ContentHash(transfer->Body()) != catalog_hash_) {
    update_ = transfer->TakeBody();
  }
}

bool AssetDelivery::UpdateCatalog() {
  const std::optional<std::string> text = std::exchange(update_, std::nullopt);
  if (!text || !Adopt(*text)) return false;
  // Stored only after Adopt has accepted it, so unreadable text does not replace the kept
  // catalogue.
  cache_.StoreCatalog(*text);
  return true;
}

bool AssetDelivery::Adopt(const std::string& catalog_text) {
  Result<Catalog> catalog = FromJsonText<Catalog>(catalog_text);
  if (!catalog || catalog->entries.empty()) {
    LOG_WARNING("The catalogue is unreadable or empty. {}", catalog.error());
    return false;
  }
  // Cleared only once the new catalogue has parsed, so a refused one leaves the old entries and
  // hash in use.
  entries_.clear();
  for (CatalogEntry& entry : catalog->entries) {
    // The hash becomes part of a path and of a URL, so nothing else may pass for one.
    if (IsContentHash(entry.hash) && entry.size >= 0) {
      // When an address occurs twice, the first well-formed entry wins.
      entries_.try_emplace(entry.address, entry);
    } else {
      LOG_WARNING("The catalogue's entry for \"{}\" is malformed", entry.address);
    }
  }
  catalog_hash_ = ContentHash(catalog_text);
  return true;
}

// The pointer is good only until the next Adopt clears the entries.
const CatalogEntry* AssetDelivery::Locate(const std::string& address) const {
  const auto found = entries_.find(address);
  return found != entries_.end() ? &found->second : nullptr;
}

// Returns a copy because Download and Read suspend while they use it, and a catalogue adopted
// meanwhile would leave a pointer dangling.
std::optional<CatalogEntry> AssetDelivery::EntryOrWarn(const std::string& address) const {
  if (const CatalogEntry* entry = Locate(address)) return *entry;
  LOG_WARNING("The catalogue has no address \"{}\"", address);
  return std::nullopt;
}

// Zero stands for a cached file as well as for an unknown address.
int64_t AssetDelivery::DownloadSize(const std::string& address) const {
  const CatalogEntry* entry = Locate(address);
  return entry && !cache_.Contains(*entry) ? entry->size : 0;
}

Routine AssetDelivery::Download(std::string address, float& progress) {
  const std::optional<CatalogEntry> entry = EntryOrWarn(address);
  std::optional<std::string> unused;
  if (entry && !cache_.Contains(*entry)) co_await Transfer(*entry, progress, unused);
  // Set after a failure too: 1 means finished, not successful.
  progress = 1;
}

Routine AssetDelivery::Read(std::string address, float& progress, std::optional<std::string>& bytes) {
  // Callers must not come to depend on a cached file answering inside the call.
  co_await NextFrame();
  const std::optional<CatalogEntry> entry = EntryOrWarn(address);
  // Bytes still empty when the routine ends tell the caller that the read failed.
  bytes = entry ? cache_.Read(*entry) : std::nullopt;
  if (entry && !bytes) co_await Transfer(*entry, progress, bytes);
  progress = 1;
}

// The entry is a reference into the awaiting routine's frame, which stays suspended until this one
// ends.
Routine AssetDelivery::Transfer(const CatalogEntry& entry, float& progress, std::optional<std::string>& bytes) {
  const std::shared_ptr<HttpTransfer> transfer =
      Shared<HttpClient>().Get(ResolveWebUrl(catalog_url_, CatalogFilePath(entry.hash)).value_or(""));
  while (!transfer->IsDone()) {
    progress = InverseLerp(0, static_cast<float>(entry.size), static_cast<float>(transfer->ReceivedBytes()));
    co_await NextFrame();
  }
  if (transfer->Result() != HttpResult::Success) {
    LOG_WARNING("Cannot download \"{}\": {}", entry.address, transfer->Error());
  } else if (!cache_.Store(entry, transfer->Body())) {
    LOG_WARNING("The download of \"{}\" is not the file that the catalogue describes", entry.address);
  } else {
    // Reached only when the cache took the body, so refused bytes never get to the caller.
    bytes = transfer->TakeBody();
  }
}

}  // namespace hexwatch
