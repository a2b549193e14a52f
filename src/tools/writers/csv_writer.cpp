/*
 * Turns rows of a sheet into BattleParams records, logs entry 40 of them beside the same entry of
 * the loaded table, and dumps the loaded table to a text file. Reading and dumping both go through
 * BattleParams::VisitFields, so the order in which it visits the fields decides which column a
 * field is read from and where it stands in a dumped line. Starting the component runs the import
 * and the comparison. WriteCSV runs only when called and needs neither the sheet nor read_params.
 */
#include "tools/writers/csv_writer.h"

#include <fmt/format.h>
#include <algorithm>

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/string_utils.h"
#include "engine/core/type_names.h"
#include "engine/platform/device.h"
#include "net/server_settings.h"
#include "tools/sheets/spread_sheet_reader.h"

namespace hexwatch {
namespace {

constexpr int kFirstColumn = 3;
constexpr int kLastColumn = 44;
constexpr size_t kComparedEntry = 40;

template <class T>
std::string FieldText(const T& value) {
  if constexpr (std::is_same_v<T, SkillID>) {
    return ToString(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else {
    // A field of any other type still yields a text, though an empty one, so a dumped line keeps
    // as many values as there are names.
    return "";
  }
}

template <class T>
void ReadCell(const std::string& cell, T& field) {
  const std::string_view text = Trim(cell);
  if constexpr (std::is_same_v<T, float>) {
    const std::optional<float> number = ParseFloat(text);
    if (!number) throw std::invalid_argument("not a number: \"" + cell + "\"");
    field = *number;
  } else {
    // Every type but float comes through int, so a cell for an enumeration holds its number, not
    // its name.
    const std::optional<int> number = ParseInt(text);
    if (!number) throw std::invalid_argument("not a whole number: \"" + cell + "\"");
    field = static_cast<T>(*number);
  }
}

// The fields of columns 3 to 44 in their order: the record's own, from `id` to `givenSkill`.
template <class Visit>
void VisitSheetFields(BattleParams& params, Visit visit) {
  int column = kFirstColumn;
  params.VisitFields([&]<class Field>(std::string_view, Field& field) {
    // The first field visited takes column 3 and the 42nd takes column 44. Fields after that are
    // passed over and keep the values that BattleParams starts with.
    if (column <= kLastColumn) visit(column, field);
    ++column;
  });
}

}  // namespace

BattleParams csvWriter::FromCells(const std::vector<std::string>& cells) {
  BattleParams params;
  // Columns count from 0, so a row needs 45 cells; at() throws on a shorter one.
  VisitSheetFields(params, [&]<class Field>(int column, Field& field) { ReadCell(cells.at(column), field); });
  return params;
}

std::vector<BattleParams> csvWriter::ReadSheet(const std::string& path) {
  std::vector<BattleParams> read;
  for (const std::vector<std::string>& row : CsvReaderClass::CsvReadFile(path, 3)) {
    // The test for an empty row must come first, since front() needs a cell.
    if (!row.empty() && !row.front().empty()) continue;  // a comment
    // Drops rows made of separators alone, and rows without cells, for which all_of is true.
    if (std::ranges::all_of(row, &std::string::empty)) continue;
    read.push_back(FromCells(row));
  }
  return read;
}

void csvWriter::Compare(const std::vector<BattleParams>& loaded, const std::vector<BattleParams>& read) {
  if (loaded.size() <= kComparedEntry || read.size() <= kComparedEntry) {
    throw std::out_of_range(
        fmt::format("both lists need {} entries, not {} and {}", kComparedEntry + 1, loaded.size(), read.size()));
  }
  LOG_INFO("40={}", ToString(loaded[kComparedEntry].id));
  LOG_INFO("40={}", ToString(read[kComparedEntry].id));
  // VisitFields walks one record at a time, so the first record's texts are gathered here and then
  // paired by index. Both records have the same type and so the same number of fields.
  std::vector<std::string> loaded_values;
  loaded[kComparedEntry].VisitFields(
      [&]<class Field>(std::string_view, const Field& field) { loaded_values.push_back(FieldText(field)); });
  std::string pairs;
  size_t index = 0;
  read[kComparedEntry].VisitFields([&]<class Field>(std::string_view, const Field& field) {
    pairs += "( " + loaded_values[index++] + "/" + FieldText(field) + " ),";
  });
  LOG_INFO("{}", pairs);
}

void csvWriter::OnStart() {
  // The sheet must be complete; a fault in it is the designer's to mend, so it is reported and the tool goes on.
  try {
    // Assigned only once the whole sheet has been read: a bad cell leaves read_params as it was,
    // while a failure in Compare leaves the new records in place.
    read_params = ReadSheet((Device::Instance().folders.data / kSheetPath).string());
    Compare(BattleParamsArray::GetBattleParamsList(), read_params);
  } catch (const std::exception& error) {
    LOG_ERROR("{}", error.what());
  }
}

std::string csvWriter::WriteCSV() {
  const std::string& setting = Shared<ServerSettings>().skill_dump_file;
  const Path path = setting.empty() ? Device::Instance().folders.data / "tango.txt" : Path(setting);
  // The UTF-8 byte order mark, which goes into the file but not into the log.
  std::string text = "\xEF\xBB\xBF";
  const auto write_line = [&](const std::string& line) {
    LOG_INFO("{}", line);
    text += line + "\n";
  };
  const std::vector<BattleParams>& loaded = BattleParamsArray::GetBattleParamsList();
  for (size_t i = 0; i < loaded.size(); ++i) {
    // The headings come from the first record, so an empty table gives a file with the byte order
    // mark alone.
    if (i == 0) {
      std::string names, types;
      loaded[i].VisitFields([&]<class Field>(std::string_view name, const Field&) {
        names += std::string(name) + ",";
        types += std::string(TypeName<Field>()) + ",";
      });
      write_line(names);
      write_line(types);
    }
    std::string values;
    loaded[i].VisitFields([&]<class Field>(std::string_view, const Field& field) { values += FieldText(field) + ","; });
    write_line(values);
  }
  if (!WriteFile(path, text)) throw std::runtime_error("cannot write " + path.string());
  LOG_INFO("ファイルに書き込みました");
  return path.string();
}

}  // namespace hexwatch
