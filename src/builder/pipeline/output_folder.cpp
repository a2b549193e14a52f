/*
 * Collects published blobs under a key made of folder and name, then lays them out on disk. Add
 * refuses a key that is taken, so whoever publishes second gets the error. Write works out the
 * full list of files, with addresses turned into paths by hash, then deletes old files that are
 * not in it and places the rest.
 */
#include "builder/pipeline/output_folder.h"

#include "builder/pipeline/source_tree.h"
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/io/catalog.h"

namespace hexwatch {
namespace {

using Kind = Destination::Kind;

std::string KeyOf(const Destination& destination) {
  const std::string name = std::string(FolderOf(destination.kind)) + "/" + destination.name;
  // An address leaves out the extension, so it cannot be published as two types; a resource may be
  // both "resources/a.png" and "resources/a.json".
  return destination.kind == Kind::Address ? name : name + destination.extension;
}

// A link costs nothing; where the cache is on another disk, a copy has to do.
void Place(const Blob& blob, const Path& target) {
  std::error_code error;
  // True when the target is already a link to this blob. A missing target only sets `error`.
  if (equivalent(blob.file, target, error)) return;
  create_directories(target.parent_path());
  const Path incoming = target.parent_path() / ".incoming";
  // A run that was cut short may have left this name behind, and linking to a taken name fails.
  remove(incoming);
  create_hard_link(blob.file, incoming, error);
  if (error) copy_file(blob.file, incoming);
  // The rename replaces the target in one step, so a reader never finds half a file.
  rename(incoming, target);
}

}  // namespace

const char* FolderOf(Kind kind) {
  constexpr const char* kFolders[] = {"resources", "catalogue", "masters", "pages"};
  return kFolders[static_cast<int>(kind)];
}

void OutputFolder::Add(const Destination& destination, const Blob& blob, const Where& where) {
  const std::string key = KeyOf(destination);
  if (destination.kind != Kind::Address && !IsContainedPath(destination.name)) {
    throw ContentError(where, key + " leaves its folder");
  }
  const std::scoped_lock lock(mutex_);
  const auto [entry, added] = entries_.try_emplace(key, Entry{destination, blob, where});
  if (!added) {
    throw ContentError(where, key + " is also published by " + entry->second.where.ToString());
  }
}

std::optional<Blob> OutputFolder::Find(const Destination& destination) const {
  const std::scoped_lock lock(mutex_);
  const auto found = entries_.find(KeyOf(destination));
  return found == entries_.end() ? std::nullopt : std::optional(found->second.blob);
}

void OutputFolder::Write(const Path& folder, const BlobCache& cache) const {
  const std::scoped_lock lock(mutex_);
  const std::string catalogue = std::string(FolderOf(Kind::Address)) + "/";
  std::map<std::string, Blob> files;
  Catalog index;
  for (const auto& [key, entry] : entries_) {
    const auto& [destination, blob, where] = entry;
    if (destination.kind == Kind::Address) {
      const std::string type = ReplaceAll(destination.extension, ".", "");
      index.entries.push_back({destination.name, type, blob.size, blob.hash});
      files.emplace(catalogue + CatalogFilePath(blob.hash), blob);
    } else {
      files.emplace(key, blob);
    }
  }
  // The version depends on the entries alone, which come sorted by key, so the order in which jobs
  // publish does not change it.
  index.version = ContentHash(ToJsonText(index.entries));
  files.emplace(catalogue + kCatalogFileName, cache.Store(ToJsonText(index)));

  const SourceTree old_files(folder);
  // Old files go first, since a file "pages/a" would stand in the way of a new "pages/a/b".
  for (const Kind kind : {Kind::Resource, Kind::Address, Kind::Master, Kind::Page}) {
    for (const std::string& file : old_files.Find(FolderOf(kind), "")) {
      if (!files.contains(file)) remove(folder / file);
    }
  }
  for (const auto& [file, blob] : files) Place(blob, folder / file);
}

}  // namespace hexwatch
