// The store of everything the builder makes. Files are named by the hash of their bytes, and a
// recipe (the hash of all that goes into a file) remembers which file it gave, so nothing
// expensive is made twice. Several builds may use one cache at the same time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace hexwatch {

// A finished file in the cache.
struct Blob {
  std::string hash;
  std::int64_t size = 0;
  std::filesystem::path file;

  std::string Read() const;
  bool StartsWith(std::string_view bytes) const;
};

// Names a result by its inputs. `kind` carries a version ("picture 2"), to be raised whenever the
// code starts making something else from the same inputs.
class Recipe {
 public:
  explicit Recipe(std::string_view kind);

  Recipe& Add(std::string_view input);
  Recipe& Add(double input);
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

// Safe to use from any thread.
class BlobCache {
 public:
  explicit BlobCache(std::filesystem::path folder);

  Blob Store(std::string_view bytes) const;

  // The result of the recipe; `make` runs only if the cache does not have it.
  Blob Get(const Recipe& recipe, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace hexwatch
