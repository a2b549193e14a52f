// The content catalogue, as the builder writes it, the server publishes it and the game reads it. It lists every
// downloadable file by address. The file itself lies beside the catalogue under the hash of its bytes, so an address is
// only ever a key and never part of a path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

inline constexpr const char* kCatalogFileName = "catalog.json";
inline constexpr const char* kCatalogFilesFolder = "files";

struct CatalogEntry {
  std::string address;
  std::string type;  // What kind of file it is, such as "json" or "png".
  int64_t size = 0;
  std::string hash;  // ContentHash of the file.
  FIELDS(address, type, size, hash)
};

struct Catalog {
  std::string version;
  std::vector<CatalogEntry> entries;
  FIELDS(version, entries)
};

// BLAKE2b-256, as 64 lower-case hexadecimal digits.
std::string ContentHash(std::string_view bytes);
bool IsContentHash(std::string_view text);

// Where the file with this hash lies, seen from the catalogue's folder.
std::string CatalogFilePath(std::string_view hash);

}  // namespace hexwatch
