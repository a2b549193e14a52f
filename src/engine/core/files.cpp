/*
 * Reads and writes whole files, finds the program's folders, tests relative paths and ties a
 * temporary folder to the life of an object. WriteFile fills a draft and renames it over the
 * target, so a reader finds the old content or the new, not a mixture.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // An interrupted write returns -1 and takes nothing off, so the loop tries the same bytes
    // again.
    if (written < 0 && errno != EINTR) return false;
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(const Path& path, std::string_view bytes, FileAccess access) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  // The draft lies beside the target because rename works only within one file system.
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return false;
  // Private files hold keys, which cannot be made again, so they must survive a power cut as well.
  bool good = WriteAll(file, bytes) && (access == FileAccess::OwnerOnly ? fsync(file) : fchmod(file, 0644)) == 0;
  // close comes first in the chain so that it runs even after a failed write; rename runs only if
  // everything before it worked.
  good = close(file) == 0 && good && rename(draft.c_str(), path.c_str()) == 0;
  if (!good) unlink(draft.c_str());
  return good;
}

bool IsContainedPath(std::string_view path) {
  if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
  // Whole segments are compared: "a..b/c" passes, while "a/../b" is refused although it would stay
  // inside.
  return std::ranges::count(Split(path, '/'), "..") == 0;
}

Path ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

Path ContentFolder() { return ProgramFolder().parent_path() / "share" / "hexwatch"; }

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "hexwatch-XXXXXX";
  if (!mkdtemp(name.data())) {
    LOG_ERROR("Cannot make the folder {}", name);
    std::abort();
  }
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace hexwatch
