#include "engine/io/download_cache.h"

#include <utility>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

bool Matches(const CatalogEntry& entry, std::string_view bytes) {
  return std::ssize(bytes) == entry.size && ContentHash(bytes) == entry.hash;
}

void WriteOrWarn(const Path& path, std::string_view bytes) {
  if (!WriteFile(path, bytes)) LOG_WARNING("Cannot write {}", path.string());
}

}  // namespace

bool DownloadCache::Contains(const CatalogEntry& entry) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(PathOf(entry), error);
  return !error && std::cmp_equal(size, entry.size);
}

std::optional<std::string> DownloadCache::Read(const CatalogEntry& entry) const {
  std::optional<std::string> bytes = ReadFile(PathOf(entry));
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
