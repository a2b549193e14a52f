// The content folder. Paths are relative to it, with forward slashes, and listings are sorted so
// that a build repeats exactly. Safe to use from any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "builder/pipeline/source_node.h"

namespace hexwatch {

class SourceTree {
 public:
  explicit SourceTree(std::filesystem::path root);

  // Every file in or below the folder whose name ends in the suffix.
  std::vector<std::string> Find(std::string_view folder, std::string_view suffix) const;
  bool Has(std::string_view path) const;

  std::string Read(const std::string& path) const;
  // Parses a .csv file as CSV and anything else as YAML.
  SourceNode Load(const std::string& path) const;

  // The rows of a table, which may be spread over <table>.csv, <table>.yaml and any such files
  // in the folder <table>/.
  std::vector<SourceNode> Rows(const std::string& table) const;

  // Changes whenever a file is added, removed or written.
  std::string Fingerprint() const;

 private:
  std::filesystem::path root_;
  std::vector<std::string> files_;
};

// Changes whenever the file is written.
std::string FileFingerprint(const std::filesystem::path& file);

// "art/icons/sword.svg" below "art" is "icons/sword".
std::string NameBelow(std::string_view folder, std::string_view path);

}  // namespace hexwatch
