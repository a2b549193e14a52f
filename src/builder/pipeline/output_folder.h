// What a build publishes, and its way into the output folder: resources/, masters/ and pages/ by
// name, and catalogue/ by hash with its index. Safe to use from any thread.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "builder/pipeline/blob_cache.h"
#include "builder/pipeline/destination.h"
#include "builder/pipeline/problems.h"

namespace hexwatch {

class OutputFolder {
 public:
  // Throws if the destination is taken or would lie outside the folder.
  void Add(const Destination& destination, const Blob& blob, const Where& where);
  std::optional<Blob> Find(const Destination& destination) const;

  // Leaves alone what is already right and removes what is no longer published.
  void Write(const std::filesystem::path& folder, const BlobCache& cache) const;

 private:
  struct Entry {
    Destination destination;
    Blob blob;
    Where where;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

// The folder of the output that holds this kind of file.
const char* FolderOf(Destination::Kind kind);

}  // namespace hexwatch
