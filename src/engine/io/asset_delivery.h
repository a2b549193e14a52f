// Fetches files by address, from the download cache when it has them and over HTTP otherwise. An address means
// something only as a key of the catalogue; the catalogue's hash names the file and proves it whole.
//
// Work that takes time is a Routine for the caller to await. Stopping the caller cancels the transfer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/routine.h"
#include "engine/io/download_cache.h"

namespace hexwatch {

class AssetDelivery {
 public:
  // `catalog_url` names the catalogue itself; the files lie beside it.
  AssetDelivery(std::string catalog_url, Path cache_folder);

  // Takes up the catalogue of the last run, or fetches one when there is none. Without one every address is unknown.
  Routine Initialize();
  bool HasCatalog() const { return !catalog_hash_.empty(); }

  // Fetches the catalogue and sets it aside if it differs from the one in use. A failure finds no update.
  Routine CheckForCatalogUpdate();
  bool HasCatalogUpdate() const { return update_.has_value(); }
  // False when there was no update or it is not a catalogue; the old one then stays.
  bool UpdateCatalog();

  // The entry of an address, or none. It lasts until the next update.
  const CatalogEntry* Locate(const std::string& address) const;
  // Bytes still to download: 0 for what is cached, and for an unknown address.
  int64_t DownloadSize(const std::string& address) const;

  // These two report into the caller's variables. `progress` runs from 0 to 1, which it reaches after a failure too.
  // Brings the file into the cache; DownloadSize tells whether that worked.
  Routine Download(std::string address, float& progress);
  // Gets the file's bytes or none, downloading them when the cached file is missing or damaged. Takes at least one
  // step.
  Routine Read(std::string address, float& progress, std::optional<std::string>& bytes);

  const Path& CachePath() const { return cache_.Folder(); }
  void ClearCache() { cache_.Clear(); }

 private:
  bool Adopt(const std::string& catalog_text);
  std::optional<CatalogEntry> EntryOrWarn(const std::string& address) const;
  Routine Transfer(const CatalogEntry& entry, float& progress, std::optional<std::string>& bytes);

  std::string catalog_url_;
  DownloadCache cache_;
  std::string catalog_hash_;
  std::unordered_map<std::string, CatalogEntry> entries_;
  std::optional<std::string> update_;
};

}  // namespace hexwatch
