/*
 * Lists the content folder once, at construction, into a sorted vector of relative paths, and
 * answers questions about names from that list without touching the disk again. Reading bytes does
 * go to the disk, so a listed file that has since gone throws there, and a file added later stays
 * unknown. Rows builds on the rest: it gathers names, parses each file and joins their items in
 * name order.
 */
#include "builder/pipeline/source_tree.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/io/catalog.h"

namespace hexwatch {

SourceTree::SourceTree(Path root) : root_(std::move(root)) {
  // A missing folder leaves the list empty: Find then returns nothing and Rows throws.
  if (!is_directory(root_)) return;
  // Joining with "" adds the closing separator, so the length covers it. Below "content" the
  // prefix is 8 long, and "content/a/b.csv" is kept as "a/b.csv".
  const std::size_t prefix_length = (root_ / "").native().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
    // Hidden files are editors' and the builder's own.
    if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.')) {
      files_.push_back(entry.path().native().substr(prefix_length));
    }
  }
  // Find and Has search by halves, which works only on a sorted list.
  std::ranges::sort(files_);
}

std::vector<std::string> SourceTree::Find(std::string_view folder, std::string_view suffix) const {
  // The slash keeps "pages" from matching "pages_old/a.txt". An empty folder gives an empty
  // prefix, which matches every file.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> found;
  for (auto file = std::ranges::lower_bound(files_, prefix); file != files_.end() && file->starts_with(prefix);
       ++file) {
    if (file->ends_with(suffix)) found.push_back(*file);
  }
  return found;
}

bool SourceTree::Has(std::string_view path) const { return std::binary_search(files_.begin(), files_.end(), path); }

std::string SourceTree::Read(const std::string& path) const {
  std::optional<std::string> bytes = ReadFile(root_ / path);
  if (!bytes) throw ContentError({path}, "cannot be read");
  return std::move(*bytes);
}

SourceNode SourceTree::Load(const std::string& path) const {
  return path.ends_with(".csv") ? ParseCsv(Read(path), path) : ParseYaml(Read(path), path);
}

std::vector<SourceNode> SourceTree::Rows(const std::string& table) const {
  std::vector<std::string> files;
  for (const char* extension : {".csv", ".yaml"}) {
    if (Has(table + extension)) files.push_back(table + extension);
    std::ranges::move(Find(table, extension), std::back_inserter(files));
  }
  if (files.empty()) throw ContentError({table}, "there is no such table");
  // '.' sorts before '/', so the rows of "units.csv" and "units.yaml" come before those of
  // "units/a.csv".
  std::ranges::sort(files);

  std::vector<SourceNode> rows;
  for (const std::string& file : files) {
    const SourceNode document = Load(file);
    std::ranges::copy(document.Items(), std::back_inserter(rows));
  }
  return rows;
}

std::string SourceTree::Fingerprint() const {
  std::string listing;
  for (const std::string& file : files_) listing += file + FileFingerprint(root_ / file);
  return ContentHash(listing);
}

std::string FileFingerprint(const Path& file) {
  // With an error code these calls return a marker value instead of throwing when the file cannot
  // be examined.
  std::error_code ignored;
  return ":" + std::to_string(file_size(file, ignored)) + ":" +
         std::to_string(last_write_time(file, ignored).time_since_epoch().count()) + "\n";
}

std::string NameBelow(std::string_view folder, std::string_view path) {
  // The path must begin with the folder and a slash: "pages" takes off 6 characters. Without a
  // dot, rfind gives npos and the whole name is kept.
  path.remove_prefix(folder.size() + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace hexwatch
