// A sheet of the game's data: the spreadsheet service's CSV text in both of its splittings, a local CSV file read from
// each of its first lines on, and the column declarations of its first row.
#include "engine/core/files.h"
#include "fuzz/targets.h"
#include "tools/sheets/spread_sheet_reader.h"

namespace hexwatch::fuzz {
namespace {

// The first row declares the columns, one "name, type" to a cell.
void CheckRows(const SheetRows& rows) {
  for (const std::vector<std::string>& row : rows) Require(!row.empty(), "a row has a cell");
  if (!rows.empty()) {
    for (const std::string& cell : rows.front()) (void)DataProperty(cell);
  }
}

}  // namespace

void Csv(std::string_view input) {
  const Run run;
  GoogleSpreadSheetReader::parseLoadedData(input, CheckRows);
  GoogleSpreadSheetReader::New_parseLoadedData(input, CheckRows);

  static const TemporaryFolder folder;
  const Path file = folder.path() / "sheet.csv";
  Require(WriteFile(file, input), "the folder takes the sheet");
  const SheetRows all = CsvReaderClass::CsvReadFile(file.string(), 1);
  for (const int start : {-1, 0, 2, 3}) {
    const SheetRows rows = CsvReaderClass::CsvReadFile(file.string(), start);
    Require(rows.size() <= all.size(), "a later start reads no more rows");
  }
  CheckRows(all);
}

}  // namespace hexwatch::fuzz
