// Keeps a second copy of the game off a data folder that one is using. Two would each start a server on the same
// database and write the same save, key and cache, and on a new folder each would make its own key and database file.
#pragma once

#include <memory>

#include "engine/core/files.h"
#include "engine/core/result.h"

namespace hexwatch {

class FolderLock {
 public:
  static constexpr const char* kFileName = "hexwatch.lock";

  // Fails when another process holds the folder. The lock ends with this object, or with the process, however it ends.
  static Result<std::unique_ptr<FolderLock>> Take(const Path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int file) : file_(file) {}

  int file_;
};

}  // namespace hexwatch
