/*
 * Turns bytes into files named by their hash, and recipe keys into small record files that hold
 * such a hash. Get locks the record and looks up its hash; failing that, it makes the result,
 * stores it and records it, in that order. The lock lasts until Get returns, so a second caller
 * with the same recipe finds a finished record.
 */
#include "builder/pipeline/blob_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/io/catalog.h"

namespace hexwatch {
namespace {

constexpr std::string_view kBlobsFolder = "blobs";
constexpr std::string_view kRecipesFolder = "recipes";

// A recipe's file, held by one thread of one process at a time. The others wait and then find the
// result instead of making it again.
class RecipeLock {
 public:
  // There is no O_TRUNC, since opening must not wipe a hash recorded earlier. Each lock opens the
  // file anew, so flock also keeps threads of one process apart.
  explicit RecipeLock(const Path& file) : descriptor_(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, DEFFILEMODE)) {
    if (descriptor_ < 0) throw std::runtime_error("cannot write " + file.string());
    flock(descriptor_, LOCK_EX);
  }
  ~RecipeLock() { close(descriptor_); }
  RecipeLock(const RecipeLock&) = delete;
  RecipeLock& operator=(const RecipeLock&) = delete;

  void Record(const std::string& hash) const {
    if (write(descriptor_, hash.data(), hash.size()) < 0) {
      throw std::runtime_error("cannot write to the content cache");
    }
  }

 private:
  int descriptor_;
};

std::optional<Blob> FindBlob(const Path& cache, const std::string& hash) {
  // Only a real hash may become part of the path; other text counts as nothing found.
  if (!IsContentHash(hash)) return std::nullopt;
  const Path file = cache / kBlobsFolder / hash;
  std::error_code missing;
  const auto size = static_cast<std::int64_t>(file_size(file, missing));
  if (missing) return std::nullopt;
  return Blob{hash, size, file};
}

}  // namespace

std::string Blob::Read() const {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

bool Blob::StartsWith(std::string_view bytes) const {
  std::string start(bytes.size(), '\0');
  return std::ifstream(file).read(start.data(), std::ssize(start)) && start == bytes;
}

Recipe::Recipe(std::string_view kind) : key_(ContentHash(kind)) {}

Recipe& Recipe::Add(std::string_view input) {
  // The old key goes into the new one, so order counts, and Add("ab") then Add("c") differs from
  // Add("a") then Add("bc").
  key_ = ContentHash(key_.append(input));
  return *this;
}

Recipe& Recipe::Add(double input) { return Add(std::to_string(input)); }

BlobCache::BlobCache(Path folder) : folder_(std::move(folder)) {
  create_directories(folder_ / kBlobsFolder);
  create_directories(folder_ / kRecipesFolder);
}

Blob BlobCache::Store(std::string_view bytes) const {
  const std::string hash = ContentHash(bytes);
  Blob blob{hash, std::ssize(bytes), folder_ / kBlobsFolder / hash};
  if (!exists(blob.file) && !WriteFile(blob.file, bytes)) {
    throw std::runtime_error("cannot write " + blob.file.string());
  }
  return blob;
}

Blob BlobCache::Get(const Recipe& recipe, const std::function<std::string()>& make) const {
  const Path record = folder_ / kRecipesFolder / recipe.Key();
  const RecipeLock lock(record);
  // A record can outlive its blob: FindBlob then finds no file, and the result is made again.
  if (const auto known = FindBlob(folder_, ReadFile(record).value_or(""))) return *known;
  // If `make` throws, nothing is recorded and the next caller tries again.
  Blob made = Store(make());
  lock.Record(made.hash);
  return made;
}

}  // namespace hexwatch
