// Reads the tables that the game's data is authored in: one sheet of a document of the public spreadsheet service as
// CSV text, a local CSV file, and the column declarations and rows made from them. Only the developers' tools use
// these.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace hexwatch {

class Json;

using SheetRows = std::vector<std::vector<std::string>>;
using ResultCallBack = std::function<void(const SheetRows& rows)>;

class GoogleSpreadSheetReader {
 public:
  // Fetches the sheet from the service whose address the settings name ("sheet_service_url"), and hands its rows to the
  // callback; a failed download logs an error and calls nothing. The two differ only in how they split the text.
  static Routine Load(std::string sheetID, std::string sheetName, ResultCallBack callBack);
  static Routine NewLoad(std::string sheetID, std::string sheetName, ResultCallBack callBack);

  // Keeps commas and line breaks inside quoted cells; a line break there becomes "<br>". Cells keep their quotes.
  static void parseLoadedData(std::string_view text, const ResultCallBack& callBack);
  // Counts on the service's way of writing: every cell in quotes and rows ended by a line feed. A comma always splits,
  // also inside quotes.
  static void New_parseLoadedData(std::string_view text, const ResultCallBack& callBack);

  // The document's address on the service.
  static std::string SheetUrl(std::string_view service, std::string_view sheetID, std::string_view sheetName);

 private:
  static Routine Fetch(std::string sheetID, std::string sheetName, ResultCallBack callBack,
                       void (*split)(std::string_view, const ResultCallBack&));
};

class CsvReaderClass {
 public:
  // Every line from line `start_data_row` on (counted from 1), split at every comma. A missing file throws.
  static SheetRows CsvReadFile(const std::string& path, int start_data_row);
  static int GetRow(const SheetRows& rows) { return static_cast<int>(rows.size()); }
  static int GetColumn(const SheetRows& rows) { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
};

// A column declaration: "name, type".
class DataProperty {
 public:
  static constexpr LogSwitches kLog{.D = true};
  enum class IndexType { INT, FLOAT, STRING, BOOL, SKIP };

  explicit DataProperty(std::string_view property);

  IndexType Type = IndexType::INT;
  std::string Index;
};

// A row made from one object of a sheet's data.
class DataItem {
 public:
  virtual ~DataItem() = default;
  virtual void Setup(const Json& data) {}
  virtual int Identity() const { return 0; }
  virtual int IndexIdentity() const { return 0; }
  virtual std::string StringIdentity() const { return ""; }
};

// Two sample rows, with an id, a name and a type.
class TestItem : public DataItem {
 public:
  // "ID" and "Type" must be texts that are whole numbers, or this throws.
  void Setup(const Json& data) override;
  int Identity() const override { return ID; }

  int ID = 0;
  std::string Name;
  int Type = 0;
};

class sheet2Item : public DataItem {
 public:
  void Setup(const Json& data) override { DataItem::Setup(data); }
  int Identity() const override { return ID; }

  int ID = 0;
  std::string Name;
  int Type = 0;
};

}  // namespace hexwatch
