/*
 * Converts lists to comma-separated text and back. The number functions go through the text ones,
 * so both share one separator and one rule for empty input. Parts are not quoted or escaped, so a
 * part must not contain a comma itself.
 */
#include "data/util/csv_converter.h"

#include "engine/core/log.h"
#include "engine/core/string_utils.h"

namespace hexwatch {

std::string CSVConverter::StringArrayToCSV(const std::vector<std::string>& value_array) {
  return Join(value_array, ",");
}

std::optional<std::vector<std::string>> CSVConverter::CSVToStringArray(std::string_view csv_string) {
  if (csv_string.empty()) return std::nullopt;
  return Split(csv_string, ',');
}

std::string CSVConverter::IntArrayToCSV(const std::vector<int>& value_array) {
  std::vector<std::string> parts;
  parts.reserve(value_array.size());
  for (const int value : value_array) parts.push_back(std::to_string(value));
  return StringArrayToCSV(parts);
}

std::optional<std::vector<int>> CSVConverter::CSVToIntArray(std::string_view csv_string) {
  const auto parts = CSVToStringArray(csv_string);
  if (!parts) return std::nullopt;
  std::vector<int> values;
  for (const std::string& part : *parts) {
    const auto value = ParseInt(part);
    // One unreadable part rejects the whole list, so positions never shift: "3,x,5" gives nothing
    // rather than {3, 5}.
    if (!value) {
      LOG_WARNING("'{}' is not a list of whole numbers", csv_string);
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

}  // namespace hexwatch
