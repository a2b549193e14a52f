// Lists as comma-separated text, which is how parties and skill levels travel in the server's records. The empty list
// is the empty text, and the empty text reads as no list at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwatch {

class CSVConverter {
 public:
  static std::string StringArrayToCSV(const std::vector<std::string>& value_array);
  static std::optional<std::vector<std::string>> CSVToStringArray(std::string_view csv_string);

  static std::string IntArrayToCSV(const std::vector<int>& value_array);
  // Also nothing, with a warning in the log, when any part is not a whole number.
  static std::optional<std::vector<int>> CSVToIntArray(std::string_view csv_string);
};

}  // namespace hexwatch
