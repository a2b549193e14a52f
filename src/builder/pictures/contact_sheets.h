// Overviews for people: `hexwatch-content --sheets DIR` writes one PNG per sheet, a grid of its
// drawings with their names. Safe to use from any thread.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "builder/pictures/drawing.h"

namespace hexwatch {

class Build;

class ContactSheets {
 public:
  // With no folder, no sheets are wanted and Add does nothing.
  explicit ContactSheets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool Wanted() const { return !folder_.empty(); }

  // Drawings appear in the order they were added, shrunk if need be.
  void Add(const std::string& sheet, const Drawing& drawing);

  // Spawns the jobs that write the sheets.
  void Write(Build& build);

 private:
  std::filesystem::path folder_;
  std::mutex mutex_;
  std::map<std::string, std::vector<Drawing>> sheets_;
};

}  // namespace hexwatch
