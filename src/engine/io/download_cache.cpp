/*
 * Keeps downloaded files in a folder under their hashes, and checks a file's bytes against size
 * and hash of the catalogue entry on the way in and on the way out. The constructor sweeps away
 * leftover drafts before anything else is asked of the folder. The folder's path is the only
 * state, so each answer comes fresh from the disk.
 */
#include "engine/io/download_cache.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

bool Matches(const CatalogEntry& entry, std::string_view bytes) {
  // The size is compared first, so a wrong length is turned down without hashing.
  return std::ssize(bytes) == entry.size && ContentHash(bytes) == entry.hash;
}

void WriteOrWarn(const Path& path, std::string_view bytes) {
  if (!WriteFile(path, bytes)) LOG_WARNING("Cannot write {}", path.string());
}

// WriteFile's drafts of this cache's own files: "<hash>.XXXXXX" and "catalog.json.XXXXXX".
bool IsDraft(const Path& file) {
  constexpr size_t kDraftSuffix = 7;
  const std::string name = file.filename().string();
  // For "catalog.json.XXXXXX", 19 characters long, the dot is looked for at index 12 and the 12
  // characters before it are kept.
  if (name.size() <= kDraftSuffix || name[name.size() - kDraftSuffix] != '.') return false;
  const std::string_view kept = std::string_view(name).substr(0, name.size() - kDraftSuffix);
  return file.parent_path().filename() == kCatalogFilesFolder ? IsContentHash(kept) : kept == kCatalogFileName;
}

void RemoveDrafts(const Path& folder) {
  // Gathered first and removed afterwards, because a directory_iterator does not specify what it
  // still visits when the folder changes under it.
  std::vector<Path> drafts;
  for (const Path& checked : {folder, folder / kCatalogFilesFolder}) {
    std::error_code error;
    for (std::filesystem::directory_iterator at(checked, error), end; !error && at != end; at.increment(error))
      if (IsDraft(at->path())) drafts.push_back(at->path());
  }
  for (const Path& draft : drafts) {
    std::error_code ignored;
    if (std::filesystem::remove(draft, ignored)) LOG_INFO("Removed the unfinished {}", draft.string());
  }
}

}  // namespace

DownloadCache::DownloadCache(Path folder) : folder_(std::move(folder)) { RemoveDrafts(folder_); }

bool DownloadCache::Contains(const CatalogEntry& entry) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(PathOf(entry), error);
  // One size is unsigned and the other signed. cmp_equal compares their values, so a negative size
  // in an entry matches no file.
  return !error && std::cmp_equal(size, entry.size);
}

std::optional<std::string> DownloadCache::Read(const CatalogEntry& entry) const {
  std::optional<std::string> bytes = ReadFile(PathOf(entry));
  // A missing file leaves here as well, as an empty optional and without a warning.
  if (!bytes || Matches(entry, *bytes)) return bytes;
  LOG_WARNING("The cached file of \"{}\" is damaged", entry.address);
  std::error_code ignored;
  std::filesystem::remove(PathOf(entry), ignored);
  return std::nullopt;
}

bool DownloadCache::Store(const CatalogEntry& entry, std::string_view bytes) const {
  if (!Matches(entry, bytes)) return false;
  WriteOrWarn(PathOf(entry), bytes);
  return true;
}

std::optional<std::string> DownloadCache::ReadCatalog() const { return ReadFile(folder_ / kCatalogFileName); }

void DownloadCache::StoreCatalog(std::string_view text) const { WriteOrWarn(folder_ / kCatalogFileName, text); }

void DownloadCache::Clear() const {
  std::error_code error;
  std::filesystem::remove_all(folder_ / kCatalogFilesFolder, error);
  if (error) LOG_WARNING("Cannot empty {}: {}", folder_.string(), error.message());
}

}  // namespace hexwatch
