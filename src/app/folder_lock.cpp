/*
 * Takes an exclusive flock on a file in the data folder and gives the open descriptor to the
 * returned object, whose destructor closes it and so drops the lock.
 */
#include "app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hexwatch {

Result<std::unique_ptr<FolderLock>> FolderLock::Take(const Path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const Path path = folder / kFileName;
  // O_CLOEXEC keeps the descriptor out of programs that the game starts, since a flock lasts until
  // every copy of its descriptor is closed.
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return Failure{"Cannot open " + path.string() + ": " + std::strerror(errno)};
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) return Failure{"Hexwatch is already running on " + folder.string() + "."};
    return Failure{"Cannot lock " + path.string() + ": " + std::strerror(error)};
  }
  return std::unique_ptr<FolderLock>(new FolderLock(file));
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace hexwatch
