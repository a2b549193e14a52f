// Whole files, read and written without exceptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hexwatch {

using Path = std::filesystem::path;

std::optional<std::string> ReadFile(const Path& path);

enum class FileAccess { Everyone, OwnerOnly };

// Makes the folders as needed. The file appears whole or not at all.
[[nodiscard]] bool WriteFile(const Path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

// Whether `path` is relative and, joined to any folder, stays inside it.
bool IsContainedPath(std::string_view path);

// The folder that holds the running program.
Path ProgramFolder();
// The built content: resources/, catalogue/ and masters/. It lies at ../share/hexwatch from the program.
Path ContentFolder();

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace hexwatch
