/*
 * Turns spreadsheet text into rows of cells, from a download or a local file, and reads column
 * declarations and sample rows. Both download entry points run through Fetch, which waits for the
 * transfer and hands the body to the splitter it was given; the splitter calls the callback before
 * it returns. Neither splitter removes the quotes around cells, so a consumer that wants bare text
 * must strip them. Bad numbers and unreadable files throw, while a failed download is only logged.
 */
#include "tools/sheets/spread_sheet_reader.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/core/instances.h"
#include "engine/core/json.h"
#include "engine/core/string_utils.h"
#include "engine/io/http.h"
#include "engine/io/url.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

// "\r\n" goes first: replacing "\n" first would leave a stray "\r" before the "<br>".
std::string LineBreaksToBr(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r\n", "<br>"), "\n", "<br>"); }

// Whether an odd number of quotes follows `at` up to the end.
bool IsInsideQuotes(const std::vector<int>& quotes_after, size_t at) { return quotes_after[at] % 2 == 1; }

// quotes_after[i]: the quotes in text[i + 1, end).
std::vector<int> QuotesAfter(std::string_view text) {
  std::vector<int> after(text.size() + 1, 0);
  // Filled from the back in one pass. In a,"b,c",d the first comma has 2 quotes after it and the
  // last has 0, both even and so outside; the comma between b and c has 1 and is inside. A doubled
  // quote within a cell adds 2 and keeps the parity.
  for (size_t i = text.size(); i-- > 0;) after[i] = after[i + 1] + (i + 1 < text.size() && text[i + 1] == '"');
  return after;
}

// The whole text must be an integer that an int holds, with at most a sign before it and blanks around it: "12abc",
// "1.5" and "3x" are none. A whole JSON number reads as its text would.
int StoiOrThrow(const Json* value) {
  // The range is checked before the cast, since a JSON integer may be wider than an int.
  if (value && value->IsInteger() && value->AsInteger() >= std::numeric_limits<int>::min() &&
      value->AsInteger() <= std::numeric_limits<int>::max()) {
    return static_cast<int>(value->AsInteger());
  }
  const std::string text = value ? value->AsString() : "";
  const std::optional<int> number = ParseInt(text);
  if (!number) throw std::invalid_argument("\"" + text + "\" is not an integer");
  return *number;
}

}  // namespace

std::string GoogleSpreadSheetReader::SheetUrl(std::string_view service, std::string_view sheetID,
                                              std::string_view sheetName) {
  std::string base(service);
  while (base.ends_with('/')) base.pop_back();
  return base + "/spreadsheets/d/" + PercentEncode(sheetID) + "/gviz/tq?tqx=out:csv&sheet=" + PercentEncode(sheetName);
}

Routine GoogleSpreadSheetReader::Load(std::string sheetID, std::string sheetName, ResultCallBack callBack) {
  return Fetch(std::move(sheetID), std::move(sheetName), std::move(callBack), &parseLoadedData);
}

Routine GoogleSpreadSheetReader::NewLoad(std::string sheetID, std::string sheetName, ResultCallBack callBack) {
  return Fetch(std::move(sheetID), std::move(sheetName), std::move(callBack), &New_parseLoadedData);
}

// The strings and the callback are taken by value because the coroutine can outlive the call that
// starts it; references to a caller's temporaries could dangle across the wait.
Routine GoogleSpreadSheetReader::Fetch(std::string sheetID, std::string sheetName, ResultCallBack callBack,
                                       void (*split)(std::string_view, const ResultCallBack&)) {
  const std::string& service = Shared<ServerSettings>().sheet_service_url;
  if (service.empty()) {
    LOG_ERROR("no spreadsheet service is set (sheet_service_url)");
    co_return;
  }
  const std::shared_ptr<HttpTransfer> transfer = Shared<HttpClient>().Get(SheetUrl(service, sheetID, sheetName));
  co_await WaitUntil([&] { return transfer->IsDone(); });
  if (transfer->Result() != HttpResult::Success) {
    LOG_ERROR("{}", transfer->Error());
    co_return;
  }
  split(transfer->Body(), callBack);
}

void GoogleSpreadSheetReader::parseLoadedData(std::string_view text, const ResultCallBack& callBack) {
  std::string joined;
  const std::vector<int> quotes_after = QuotesAfter(text);
  // Joins quoted breaks first, so that each break left over ends a row: "a\nb",1 becomes
  // "a<br>b",1 and stays one row of two cells.
  for (size_t i = 0; i < text.size(); ++i) {
    const bool is_break = text[i] == '\r' || text[i] == '\n';
    if (!is_break || !IsInsideQuotes(quotes_after, i)) {
      joined += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    joined += "<br>";
  }

  SheetRows rows;
  size_t start = 0;
  while (start < joined.size()) {
    size_t end = joined.find_first_of("\r\n", start);
    if (end == std::string::npos) end = joined.size();
    const std::string_view line = std::string_view(joined).substr(start, end - start);
    // Counted anew, as the joined text has other positions than the original.
    const std::vector<int> line_quotes = QuotesAfter(line);
    std::vector<std::string> cells(1);
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == ',' && !IsInsideQuotes(line_quotes, i)) {
        cells.emplace_back();
      } else {
        cells.back() += line[i];
      }
    }
    rows.push_back(std::move(cells));
    // At the end of the text this steps past it and ends the loop. A final line break adds no row,
    // but a blank line between rows gives a row with one empty cell.
    start = end + (joined.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  callBack(rows);
}

void GoogleSpreadSheetReader::New_parseLoadedData(std::string_view text, const ResultCallBack& callBack) {
  static constexpr std::string_view kRowEnd = "\"\n\"";
  SheetRows rows;
  std::vector<std::string> row;
  // The row end sits inside a piece, as no comma stands there. "a","b"\n"c","d" gives three
  // pieces; the middle one is cut into "b", which closes the first row, and "c", which opens the
  // next. The search eats the quotes on both sides, so they are put back.
  for (const std::string& piece : Split(text, ',')) {
    const size_t boundary = piece.find(kRowEnd);
    if (boundary == std::string::npos) {
      row.push_back(LineBreaksToBr(piece));
      continue;
    }
    // Only the text up to a second boundary counts: a row of one cell would need two in one piece.
    const std::string_view rest = std::string_view(piece).substr(boundary + kRowEnd.size());
    row.push_back(LineBreaksToBr(std::string_view(piece).substr(0, boundary)) + "\"");
    rows.push_back(std::exchange(row, {}));
    row.push_back("\"" + LineBreaksToBr(rest.substr(0, rest.find(kRowEnd))));
  }
  // No boundary follows the last row, so it is added here.
  if (!row.empty()) rows.push_back(std::move(row));
  callBack(rows);
}

SheetRows CsvReaderClass::CsvReadFile(const std::string& path, int start_data_row) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::error_code error;
    const std::errc why =
        std::filesystem::exists(path, error) ? std::errc::permission_denied : std::errc::no_such_file_or_directory;
    throw std::filesystem::filesystem_error("cannot read", path, std::make_error_code(why));
  }
  SheetRows rows;
  std::string line;
  // Skipped lines are still read, so that the count matches the file's lines: 2 leaves out one
  // heading line.
  for (int number = 1; std::getline(file, line); ++number) {
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a byte-order mark is no text
    if (line.ends_with('\r')) line.pop_back();
    if (number >= start_data_row) rows.push_back(Split(line, ','));
  }
  return rows;
}

// "hp, int" gives the Index "hp" and the type INT. The words are case-sensitive; an unknown or
// missing one logs a warning and leaves Type at its initial INT.
DataProperty::DataProperty(std::string_view property) {
  if (property.empty()) {
    Type = IndexType::SKIP;
    return;
  }
  LOG_INFO("{}", property);
  const std::vector<std::string> parts = Split(property, ',');
  Index = Trim(parts[0]);
  const std::string_view word = parts.size() > 1 ? Trim(parts[1]) : "";
  if (word == "int") {
    Type = IndexType::INT;
  } else if (word == "float") {
    Type = IndexType::FLOAT;
  } else if (word == "string") {
    Type = IndexType::STRING;
  } else if (word == "bool") {
    Type = IndexType::BOOL;
  } else {
    LOG_WARNING("Property Error");
  }
}

void TestItem::Setup(const Json& data) {
  DataItem::Setup(data);
  // A throw here leaves Name and Type untouched; one at "Type" comes after ID and Name are already
  // set.
  ID = StoiOrThrow(data.Find("ID"));
  const Json* name = data.Find("Name");
  Name = name ? name->AsString() : "";
  Type = StoiOrThrow(data.Find("Type"));
}

}  // namespace hexwatch
