/*
 * Finds resources in memory files and mounted folders, and shares each decoded asset through one
 * table. LoadFile asks that table first, then ReadBytes for the bytes, then the decoder that Load
 * passed in. ReadBytes prefers a memory file and otherwise reads what Locate finds on disk.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <set>

#include "engine/core/log.h"

namespace hexwatch {

std::optional<Path> Resources::Locate(std::string_view file) {
  if (!IsContainedPath(file)) return std::nullopt;
  for (const Path& folder : Shared<Resources>().folders_) {
    // With an error code, a folder that lacks the file counts as a miss instead of throwing.
    std::error_code ignored;
    if (Path path = folder / file; is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadBytes(std::string_view file) {
  const auto& memory_files = Shared<Resources>().memory_files_;
  if (const auto found = memory_files.find(file); found != memory_files.end()) return found->second;
  const std::optional<Path> path = Locate(file);
  return path ? ReadFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::set<std::string> found;
  if (!IsContainedPath(folder)) return {};
  const auto add = [&](std::string_view file) {
    // Takes only direct children: for "stages/" and ".json", "stages/one.json" gives "stages/one",
    // while "stages/old/one.json" has a further slash and is left out.
    if (file.starts_with(folder) && file.ends_with(extension) && file.find('/', folder.size()) == file.npos)
      found.emplace(file.substr(0, file.size() - extension.size()));
  };
  for (const Path& root : Shared<Resources>().folders_) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
      if (entry.is_regular_file(error)) add(std::string(folder) + entry.path().filename().string());
    }
  }
  for (const auto& [file, bytes] : Shared<Resources>().memory_files_) add(file);
  return {found.begin(), found.end()};
}

void Resources::Mount(Path folder) {
  std::vector<Path>& folders = Shared<Resources>().folders_;
  // Locate takes the first hit, so inserting at the front lets a later folder override an earlier
  // one.
  folders.insert(folders.begin(), std::move(folder));
}

void Resources::AddFile(std::string file, std::string bytes) {
  Shared<Resources>().memory_files_[std::move(file)] = std::move(bytes);
}

// A use count of 1 means that the table itself is the last holder.
void Resources::ReleaseUnused() {
  // Releasing one resource can leave another unused.
  while (std::erase_if(Shared<Resources>().loaded_, [](const auto& entry) { return entry.second.use_count() == 1; }) >
         0) {
  }
}

std::shared_ptr<void> Resources::LoadFile(TypeId type, std::string_view path, std::string_view extension,
                                          Decoder decode) {
  auto& loaded = Shared<Resources>().loaded_;
  // The type is part of the key, so one path loaded as two types gives two separate assets.
  const std::pair key(type, std::string(path));
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

  std::optional<std::string> bytes = ReadBytes(std::string(path).append(extension));
  // A miss is not remembered, so a file added later is found by the next call.
  if (!bytes) return nullptr;
  std::shared_ptr<void> asset = decode(std::move(*bytes), path);
  if (asset) {
    loaded.emplace(key, asset);
  } else {
    LOG_ERROR("The resource {}{} is damaged", path, extension);
  }
  return asset;
}

}  // namespace hexwatch
