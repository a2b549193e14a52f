// Downloaded files on disk, each under the hash that the catalogue gives for it. A file appears whole or not at all,
// and is checked against its entry when it is written and again when it is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/io/catalog.h"

namespace hexwatch {

class DownloadCache {
 public:
  // Removes the drafts that a write cut short has left behind.
  explicit DownloadCache(Path folder);

  const Path& Folder() const { return folder_; }

  // A quick look at the file's size; only Read finds out whether it is sound.
  bool Contains(const CatalogEntry& entry) const;
  // None for a file that is missing or damaged. A damaged one is removed.
  std::optional<std::string> Read(const CatalogEntry& entry) const;
  // False when the bytes are not the entry's. A disk that refuses them is only logged: the bytes are still good.
  bool Store(const CatalogEntry& entry, std::string_view bytes) const;

  // The catalogue that the files were fetched by, kept for starts without a network.
  std::optional<std::string> ReadCatalog() const;
  void StoreCatalog(std::string_view text) const;

  // Removes the files and keeps the catalogue.
  void Clear() const;

 private:
  Path PathOf(const CatalogEntry& entry) const { return folder_ / CatalogFilePath(entry.hash); }

  Path folder_;
};

}  // namespace hexwatch
